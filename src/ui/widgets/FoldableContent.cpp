/*
 * Lets the content tell its panel, through onResized, every time it is resized.
 */
#include "FoldableContent.h"

void FoldableContent::resized()
{
    if (onResized)
        onResized();
}
