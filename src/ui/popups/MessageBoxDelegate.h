#pragma once

class MessageBox;

// Told when a message box has finished closing. A delegate that is destroyed first detaches itself
// from every open box.
class MessageBoxDelegate {
public:
    virtual ~MessageBoxDelegate();
    virtual void messageBoxDidClose(MessageBox* box) = 0;
};
