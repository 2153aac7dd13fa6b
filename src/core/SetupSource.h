#pragma once

/** Where an output setup is taken from: one of the host's two versions, or the stage show. */
enum class SetupSource
{
    none,
    hostVersion6,
    hostVersion7,
    stageShow
};
