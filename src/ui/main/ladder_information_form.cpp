// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/ladder_information_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace ziru {

namespace {

constexpr int kTextLeft = 60;
constexpr int kTextTop = 10;
constexpr int kPictureLeft = 10;
constexpr int kPictureTop = 10;
constexpr int kMinimumTextHeight = 40;
constexpr int kButtonGap = 20;        // between the text and the buttons
constexpr int kBottomExtra = 65;      // added to text and button heights
constexpr int kSideExtra = 80;        // added to the text width
constexpr int kPairExtra = 35;        // added to the two button widths when they crowd
constexpr int kPairInset = 10;        // left edge of the first of two crowded buttons
constexpr int kPairSecondOffset = 20; // second crowded button: the first's width plus this
constexpr int kCentreGap = 5;         // each button's distance from the centre line
constexpr int kMinimumButtonWidth = 75;
constexpr int kMinimumButtonHeight = 25;

QStyle::StandardPixmap PictureOf(int icon)
{
    switch (icon) {
    case kIconWarning:
        return QStyle::SP_MessageBoxWarning;
    case kIconError:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

QSize ButtonSize(const QPushButton *button)
{
    const QSize hint = button->sizeHint();
    return {std::max(kMinimumButtonWidth, hint.width()),
            std::max(kMinimumButtonHeight, hint.height())};
}

} // namespace

MessageDialogGeometry LayOutMessageDialog(const MessageDialogSizes &sizes)
{
    MessageDialogGeometry g;
    const int h = std::max(sizes.textHeight, kMinimumTextHeight);
    g.buttonTop = h + kButtonGap;
    g.height = h + sizes.buttonHeight + kBottomExtra;
    g.width = sizes.textWidth + kSideExtra;

    const bool first = sizes.firstWidth > 0;
    const bool second = sizes.secondWidth > 0;
    if (first && second) {
        const int pair = sizes.firstWidth + sizes.secondWidth + kPairExtra;
        if (g.width < pair) {
            g.firstLeft = kPairInset;
            g.secondLeft = sizes.firstWidth + kPairSecondOffset;
            g.width = pair;
        } else {
            const int centre = g.width / 2;
            g.firstLeft = centre - kCentreGap - sizes.firstWidth;
            g.secondLeft = centre + kCentreGap;
        }
    } else if (first) {
        g.firstLeft = (g.width - sizes.firstWidth) / 2;
    } else if (second) {
        // Not a combination in use; a lone second button is centred like a lone first one.
        g.secondLeft = (g.width - sizes.secondWidth) / 2;
    }
    return g;
}

const char *MessageDialogTitle(int icon, bool english)
{
    switch (icon) {
    case kIconWarning:
        return english ? "Warning" : "Uyarı";
    case kIconInformation:
        return english ? "Information" : "Bilgi";
    default:
        return english ? "Error" : "Hata";
    }
}

bool HasFirstButton(int buttons)
{
    return (buttons & (kButtonOk | kButtonYes)) != 0;
}

bool HasSecondButton(int buttons)
{
    return (buttons & (kButtonNo | kButtonCancel)) != 0;
}

bool SecondButtonIsDefault(int defaultButton)
{
    return defaultButton == 1 || defaultButton == 3;
}

TLadderInformationForm::TLadderInformationForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("LadderInformationForm");
    setModal(true);

    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QString("Picture%1").arg(i));
        const QIcon icon = style()->standardIcon(PictureOf(int(i)), nullptr, this);
        picture->setPixmap(icon.pixmap(kMessagePictureSize, kMessagePictureSize));
        picture->setGeometry(kPictureLeft, kPictureTop, kMessagePictureSize, kMessagePictureSize);
        picture->setAlignment(Qt::AlignCenter);
        picture->hide();
        pictures_[i] = picture;
    }

    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName("MessageLabel");
    // Messages carry file names and other user text: never interpret them as markup.
    messageLabel_->setTextFormat(Qt::PlainText);
    messageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    firstButton_ = new QPushButton(this);
    firstButton_->setObjectName("FirstButton");
    secondButton_ = new QPushButton(this);
    secondButton_->setObjectName("SecondButton");

    connect(firstButton_, &QPushButton::clicked, this, [this] {
        result_ = 1;
        accept();
    });
    connect(secondButton_, &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });
}

void TLadderInformationForm::Prepare(const MessageRequest &request)
{
    result_ = 0;

    for (QLabel *picture : pictures_) {
        picture->hide();
    }
    if (request.icon >= 0 && request.icon < int(pictures_.size())) {
        pictures_[std::size_t(request.icon)]->show();
    }

    // One line that sizes itself; a line wider than the wrap width wraps and grows down.
    messageLabel_->setWordWrap(false);
    messageLabel_->setText(QString::fromUtf8(request.text.data(), qsizetype(request.text.size())));
    messageLabel_->adjustSize();
    if (messageLabel_->width() > kMessageWrapWidth) {
        messageLabel_->setWordWrap(true);
        const int wrappedHeight = messageLabel_->heightForWidth(kMessageWrapWidth);
        messageLabel_->resize(kMessageWrapWidth, wrappedHeight);
    }
    messageLabel_->move(kTextLeft, kTextTop);

    setWindowTitle(QString::fromUtf8(MessageDialogTitle(request.icon, request.english)));
    const auto caption = [&request](BilingualText text) {
        const std::string_view utf8 = text.in(request.english);
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    };
    firstButton_->setText(caption(FirstButtonCaption(request.buttons)));
    secondButton_->setText(caption(SecondButtonCaption(request.buttons)));

    const bool first = HasFirstButton(request.buttons);
    const bool second = HasSecondButton(request.buttons);
    const QSize firstSize = ButtonSize(firstButton_);
    const QSize secondSize = ButtonSize(secondButton_);
    firstButton_->resize(firstSize);
    secondButton_->resize(secondSize);

    MessageDialogSizes sizes;
    sizes.textWidth = messageLabel_->width();
    sizes.textHeight = messageLabel_->height();
    sizes.firstWidth = first ? firstSize.width() : 0;
    sizes.secondWidth = second ? secondSize.width() : 0;
    sizes.buttonHeight =
        std::max(first ? firstSize.height() : 0, second ? secondSize.height() : 0);
    const MessageDialogGeometry g = LayOutMessageDialog(sizes);

    firstButton_->move(g.firstLeft, g.buttonTop);
    secondButton_->move(g.secondLeft, g.buttonTop);
    firstButton_->setVisible(first);
    secondButton_->setVisible(second);
    setFixedSize(g.width, g.height);

    // The default button starts with the focus, comes first in the tab order and takes
    // Enter; once the user tabs to the other button, Enter presses that one. A hidden
    // button cannot be the default.
    const bool secondDefault = second && (SecondButtonIsDefault(request.defaultButton) || !first);
    QPushButton *defaultButton = secondDefault ? secondButton_ : firstButton_;
    QPushButton *otherButton = secondDefault ? firstButton_ : secondButton_;
    otherButton->setAutoDefault(true);
    otherButton->setDefault(false);
    defaultButton->setAutoDefault(true);
    defaultButton->setDefault(true);
    setTabOrder(defaultButton, otherButton);
    if (first || second) {
        defaultButton->setFocus(Qt::OtherFocusReason);
    }
}

int TLadderInformationForm::Show(const MessageRequest &request)
{
    // A message asked for while this one is still up gets a dialog of its own, so that
    // the first one keeps its text and its answer.
    if (isVisible()) {
        TLadderInformationForm nested(parentWidget());
        messageShown_ = true;
        return nested.Show(request);
    }

    // A device operation disables the main window while it runs; a disabled parent would
    // disable this dialog too. Enable it while the message is up and put its state back
    // afterwards, so the operation stays protected against a second command.
    QWidget *mainWindow = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const bool mainWindowWasEnabled = mainWindow == nullptr || mainWindow->isEnabled();
    if (mainWindow != nullptr) {
        mainWindow->setEnabled(true);
    }
    messageShown_ = true;

    Prepare(request);
    CentreOnScreen();
    exec();

    if (mainWindow != nullptr && !mainWindowWasEnabled) {
        mainWindow->setEnabled(false);
    }
    return result_;
}

void TLadderInformationForm::CentreOnScreen()
{
    const QScreen *screen = this->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

} // namespace ziru
