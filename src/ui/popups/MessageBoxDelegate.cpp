/*
 * Takes a dying delegate off the message boxes, so that none calls it afterwards.
 */
#include "ui/popups/MessageBoxDelegate.h"

#include "app/Utilities.h"

MessageBoxDelegate::~MessageBoxDelegate()
{
    Utilities::clearMessageBoxDelegate(this);
}
