/*
 * Creates a temporary folder with a name not yet taken and deletes it, with its contents, on
 * destruction.
 */
#include "ScratchFolder.h"

#include <ProductInfo.h>

ScratchFolder::ScratchFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getNonexistentChildFile (juce::String (ProductInfo::name) + "-scratch", {}, false))
{
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.deleteRecursively();
}
