// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace ziru {

// Text wider than this wraps onto more lines; the dialog then grows downwards.
constexpr int kMessageWrapWidth = 400;
constexpr int kMessagePictureSize = 40;

// The measured parts of a message dialog. A button width of 0 means the button is hidden.
struct MessageDialogSizes
{
    int textWidth = 0; // after wrapping
    int textHeight = 0;
    int firstWidth = 0;
    int secondWidth = 0;
    int buttonHeight = 0;
};

// Where the parts go: client size of the dialog and the buttons' positions.
struct MessageDialogGeometry
{
    int width = 0;
    int height = 0;
    int buttonTop = 0;
    int firstLeft = 0;
    int secondLeft = 0;
};

// The text sits at (60, 10) beside the picture at (10, 10); the buttons sit 20 pixels under
// the text, which counts as at least 40 pixels high (the picture's height).
MessageDialogGeometry LayOutMessageDialog(const MessageDialogSizes &sizes);

// Captions and choices of the dialog, by the request's icon, button set and default.
const char *MessageDialogTitle(int icon, bool english);
bool HasFirstButton(int buttons);
bool HasSecondButton(int buttons);
bool SecondButtonIsDefault(int defaultButton);

// The one modal message dialog. Show answers 1 for the first button (OK / Yes) and 0 for
// the second button or any other way of closing it.
class TLadderInformationForm : public QDialog, public UserPrompt
{
    Q_OBJECT
public:
    explicit TLadderInformationForm(QWidget *parent = nullptr);

    int Show(const MessageRequest &request) override;

    // Lays the dialog out for the request without showing it.
    void Prepare(const MessageRequest &request);

    // Set by every Show; editors read it after committing a value to tell whether a
    // message came up, and clear it themselves.
    bool messageShown() const { return messageShown_; }
    void clearMessageShown() { messageShown_ = false; }

private:
    void CentreOnScreen();

    QLabel *messageLabel_ = nullptr;
    std::array<QLabel *, 3> pictures_{};
    QPushButton *firstButton_ = nullptr;
    QPushButton *secondButton_ = nullptr;
    int result_ = 0;
    bool messageShown_ = false;
};

} // namespace ziru
