// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NEXTMODAL_H
#define NEXTMODAL_H

#include <functional>

class QDialog;
class QWidget;

// Driving the modal dialog that a call opens, from inside its modal loop: both arm a zero timer
// before the call that runs exec().

// Runs action on the next modal widget once the call that opens it waits in exec(); the test
// fails when none is open by then.
void whenModal(const std::function<void(QWidget*)>& action);

// Makes the call with drive() armed for the modal dialog it may open; returns whether one opened.
// A dialog left open is ended with -1, so a broken close path fails instead of hanging the test.
bool whileModal(const std::function<void(QDialog*)>& drive, const std::function<void()>& call);

#endif
