#pragma once

class DialogComponent;

/** Runs a dialog modally and returns its modal result. The program runs a nested modal loop;
    tests install a runner that answers at once.
*/
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual int runModal (DialogComponent& dialog) = 0;
};
