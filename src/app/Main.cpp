#include "TorvekApplication.h"

START_JUCE_APPLICATION (TorvekApplication)
