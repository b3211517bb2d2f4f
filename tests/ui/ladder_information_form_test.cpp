// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/ladder_information_form.h"

#include "messages/message_table.h"
#include "messages/user_prompt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

// Readable failure output for QString comparisons.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace ziru {
namespace {

// ---- the pure layout and caption rules -------------------------------------------------

struct LayoutCase
{
    // Shown by SCOPED_TRACE so a failure names its case.
    const char *name;
    MessageDialogSizes sizes;
    MessageDialogGeometry expected;
};

TEST(MessageDialogLayout, PlacesTextButtonsAndSize)
{
    // Worked example, one_word_ok: the width is the 30-pixel text plus 80 = 110. The height is
    // max(15, 40) + 25 + 65 = 130. The buttons sit at 40 + 20 = 60, and the lone 75-pixel button
    // starts at (110 - 75) / 2 = 17. In exactly_wide_enough the centre line is 185 / 2 = 92, so
    // the buttons start at 92 - 5 - 75 = 12 and 92 + 5 = 97.
    const LayoutCase cases[] = {
        // A short text still counts 40 pixels high; a lone button is centred.
        {"one_word_ok", {30, 15, 75, 0, 25}, {110, 130, 60, 17, 0}},
        // Wide enough for both buttons: they sit 5 pixels either side of the centre line.
        {"wrapped_yes_no", {400, 45, 75, 75, 25}, {480, 135, 65, 160, 245}},
        // Too narrow for both: first at 10, second after it, the dialog widened to fit.
        {"narrow_yes_no", {30, 15, 75, 75, 25}, {185, 130, 60, 10, 95}},
        {"exactly_wide_enough", {105, 15, 75, 75, 25}, {185, 130, 60, 12, 97}},
        {"wider_buttons", {200, 60, 90, 80, 30}, {280, 155, 80, 45, 145}},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        const MessageDialogGeometry g = LayOutMessageDialog(c.sizes);
        EXPECT_EQ(g.width, c.expected.width);
        EXPECT_EQ(g.height, c.expected.height);
        EXPECT_EQ(g.buttonTop, c.expected.buttonTop);
        EXPECT_EQ(g.firstLeft, c.expected.firstLeft);
        // The second button's position is checked only when the case has a second button. A lone
        // button leaves it unchecked.
        if (c.sizes.secondWidth > 0) {
            EXPECT_EQ(g.secondLeft, c.expected.secondLeft);
        }
    }
}

TEST(MessageDialogCaptions, TitlesButtonsAndDefault)
{
    EXPECT_STREQ(MessageDialogTitle(kIconWarning, true), "Warning");
    EXPECT_STREQ(MessageDialogTitle(kIconWarning, false), "Uyarı");
    EXPECT_STREQ(MessageDialogTitle(kIconError, true), "Error");
    EXPECT_STREQ(MessageDialogTitle(kIconError, false), "Hata");
    EXPECT_STREQ(MessageDialogTitle(kIconInformation, true), "Information");
    EXPECT_STREQ(MessageDialogTitle(kIconInformation, false), "Bilgi");
    // Any other icon shows no picture and the error title.
    EXPECT_STREQ(MessageDialogTitle(7, true), "Error");
    EXPECT_STREQ(MessageDialogTitle(-1, false), "Hata");

    EXPECT_EQ(FirstButtonCaption(kButtonsOk).in(true), "OK");
    EXPECT_EQ(FirstButtonCaption(kButtonsOk).in(false), "Tamam");
    EXPECT_EQ(FirstButtonCaption(kButtonsYesNo).in(true), "Yes");
    EXPECT_EQ(FirstButtonCaption(kButtonsYesNo).in(false), "Evet");
    EXPECT_EQ(SecondButtonCaption(kButtonsYesNo).in(true), "No");
    EXPECT_EQ(SecondButtonCaption(kButtonsYesNo).in(false), "Hayır");
    EXPECT_EQ(SecondButtonCaption(kButtonsOkCancel).in(true), "Cancel");
    EXPECT_EQ(SecondButtonCaption(kButtonsOkCancel).in(false), "İptal");

    EXPECT_TRUE(HasFirstButton(kButtonsOk));
    EXPECT_FALSE(HasSecondButton(kButtonsOk));
    EXPECT_TRUE(HasFirstButton(kButtonsYesNo) && HasSecondButton(kButtonsYesNo));
    EXPECT_TRUE(HasFirstButton(kButtonsOkCancel) && HasSecondButton(kButtonsOkCancel));

    // Of the default-button values 0 to 3, only 1 and 3 make the second button the default.
    EXPECT_FALSE(SecondButtonIsDefault(0));
    EXPECT_TRUE(SecondButtonIsDefault(1));
    EXPECT_FALSE(SecondButtonIsDefault(2));
    EXPECT_TRUE(SecondButtonIsDefault(3));
}

// ---- the real dialog on the offscreen platform -----------------------------------------

class MessageDialog : public ::testing::Test
{
protected:
    // Uses the offscreen platform unless the environment already names one, so the suite runs
    // without a display. One QApplication serves the whole suite and is destroyed in
    // TearDownTestSuite.
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    static void TearDownTestSuite() { app_.reset(); }

public:
    // Widgets are looked up by object name. A missing or renamed child yields null, and the test
    // would then dereference it.
    QLabel *Label() { return form_.findChild<QLabel *>("MessageLabel"); }
    QLabel *Picture(int i) { return form_.findChild<QLabel *>(QString("Picture%1").arg(i)); }
    QPushButton *First() { return form_.findChild<QPushButton *>("FirstButton"); }
    QPushButton *Second() { return form_.findChild<QPushButton *>("SecondButton"); }

    // Runs `action` once the modal dialog is up. Should the action not close it, the dialog
    // closes after a few seconds so that a failing test cannot hang.
    void WhenShown(std::function<void()> action)
    {
        // The zero timer fires once the event loop runs inside the modal Show. If the dialog is
        // not visible yet, it posts itself again until it is.
        QTimer::singleShot(0, &form_, [this, action] {
            if (!form_.isVisible()) {
                WhenShown(action);
                return;
            }
            action();
        });
        // Fallback so a stuck test ends: the dialog is rejected after five seconds. The timer is
        // parented to form_, so it is dropped when the fixture is destroyed.
        QTimer::singleShot(5000, &form_, [this] { form_.reject(); });
    }

    void PressKey(int key)
    {
        // Keys go to the focused child, because Return and Escape are handled by the focused
        // button or the dialog. The form itself is used when nothing has focus.
        QWidget *target = form_.focusWidget() != nullptr ? form_.focusWidget() : &form_;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    static MessageRequest Request(std::string text, int icon, int buttons, int defaultButton,
                                  bool english = true)
    {
        MessageRequest r;
        r.text = std::move(text);
        r.icon = icon;
        r.buttons = buttons;
        r.defaultButton = defaultButton;
        r.english = english;
        return r;
    }

    // gtest builds a new fixture for each test, so every test gets its own dialog, created after
    // the suite's QApplication exists.
    TLadderInformationForm form_;

private:
    // QApplication keeps references to argc and argv, so they must outlive app_. Static storage
    // makes sure they do.
    static inline int argc_ = 1;
    static inline char arg0_[] = "test_message_dialog";
    static inline char *argv_[] = {arg0_, nullptr};
    static inline std::unique_ptr<QApplication> app_;
};

TEST_F(MessageDialog, TurkishQuestionWithSecondDefaultAnswersNoOnEnter)
{
    QString title;
    QString first;
    QString second;
    bool secondIsDefault = false;
    bool secondHasFocus = false;
    bool warningShown = false;
    // Values are copied while the dialog is up, because Show returns only after it has closed.
    WhenShown([&] {
        title = form_.windowTitle();
        first = First()->text();
        second = Second()->text();
        secondIsDefault = Second()->isDefault() && !First()->isDefault();
        secondHasFocus = form_.focusWidget() == Second();
        warningShown = Picture(kIconWarning)->isVisible();
        PressKey(Qt::Key_Return);
    });

    // Turkish, warning icon, Yes/No, default value 1. Return goes to the default second button,
    // which answers 0.
    const int answer = ShowMessageByNumber(form_, false, MessageId::kOpenUnsavedQuestion,
                                           kIconWarning, kButtonsYesNo, 1);

    EXPECT_EQ(answer, 0);
    EXPECT_EQ(title, QString::fromUtf8("Uyarı"));
    EXPECT_EQ(first, QString::fromUtf8("Evet"));
    EXPECT_EQ(second, QString::fromUtf8("Hayır"));
    EXPECT_TRUE(secondIsDefault);
    EXPECT_TRUE(secondHasFocus);
    EXPECT_TRUE(warningShown);
    EXPECT_TRUE(form_.messageShown());
}

// Each way out of the dialog and its answer; only the first button says 1.
TEST_F(MessageDialog, AnswersByTheWayItWasClosed)
{
    struct Case
    {
        const char *name;
        int buttons;
        int defaultButton;
        std::function<void(MessageDialog &)> close;
        int expected;
    };
    const Case cases[] = {
        {"click_yes", kButtonsYesNo, 1, [](MessageDialog &t) { t.First()->click(); }, 1},
        {"click_no", kButtonsYesNo, 0, [](MessageDialog &t) { t.Second()->click(); }, 0},
        {"click_ok", kButtonsOkCancel, 1, [](MessageDialog &t) { t.First()->click(); }, 1},
        {"click_cancel", kButtonsOkCancel, 0, [](MessageDialog &t) { t.Second()->click(); }, 0},
        {"enter_on_first_default", kButtonsYesNo, 2,
         [](MessageDialog &t) { t.PressKey(Qt::Key_Return); }, 1},
        {"enter_on_ok_only", kButtonsOk, 0, [](MessageDialog &t) { t.PressKey(Qt::Key_Enter); },
         1},
        {"close_window", kButtonsYesNo, 0, [](MessageDialog &t) { t.form_.close(); }, 0},
        {"close_ok_only", kButtonsOk, 0, [](MessageDialog &t) { t.form_.close(); }, 0},
        {"escape", kButtonsYesNo, 0, [](MessageDialog &t) { t.PressKey(Qt::Key_Escape); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same form_ is reused across all cases, so each case also checks that the dialog
        // closes and can be shown again.
        WhenShown([this, &c] { c.close(*this); });
        EXPECT_EQ(form_.Show(Request("Question?", kIconWarning, c.buttons, c.defaultButton)),
                  c.expected);
        EXPECT_FALSE(form_.isVisible());
    }
}

TEST_F(MessageDialog, OneWordKeepsFortyPixelsAndAnEightyPixelMargin)
{
    // Prepare lays the dialog out without showing it, so the geometry can be read right away with
    // no event loop.
    form_.Prepare(Request("Done", kIconInformation, kButtonsOk, 0));

    const QRect text = Label()->geometry();
    // The text starts to the right of the 40-pixel picture at x 10, that is at 10 + 40 + 10 = 60.
    EXPECT_EQ(text.topLeft(), QPoint(60, 10));
    EXPECT_LT(text.height(), 40);
    EXPECT_EQ(form_.width(), text.width() + 80);
    // A one-word label is shorter than 40, yet the layout counts 40: the button top is 40 + 20,
    // and the height adds the button and 65 more.
    EXPECT_EQ(form_.height(), 40 + First()->height() + 65);
    EXPECT_EQ(First()->y(), 40 + 20);
    EXPECT_EQ(First()->x(), (form_.width() - First()->width()) / 2);
    EXPECT_FALSE(Second()->isVisibleTo(&form_));

    for (int i = 0; i < 3; ++i) {
        // All three icon pictures are loaded even though only the one for the requested icon is
        // shown.
        EXPECT_FALSE(Picture(i)->pixmap().isNull()) << i;
    }
    EXPECT_EQ(Picture(kIconInformation)->geometry(), QRect(10, 10, 40, 40));
    EXPECT_TRUE(Picture(kIconInformation)->isVisibleTo(&form_));
    EXPECT_FALSE(Picture(kIconWarning)->isVisibleTo(&form_));
    EXPECT_FALSE(Picture(kIconError)->isVisibleTo(&form_));
    EXPECT_EQ(form_.windowTitle(), "Information");
}

TEST_F(MessageDialog, LongMessageWrapsAtFourHundredPixelsAndGrows)
{
    form_.Prepare(Request("x", kIconError, kButtonsOk, 0));
    // The height of a one-character label gives a one-line reference for checking that the long
    // text wraps.
    const int oneLine = Label()->height();

    const std::string text(MessageText(185, true));
    form_.Prepare(Request(text, kIconError, kButtonsYesNo, 0));

    const QRect label = Label()->geometry();
    EXPECT_EQ(label.width(), 400);
    EXPECT_GT(label.height(), 2 * oneLine);
    const int h = std::max(label.height(), 40);
    // The text wraps at 400, so the dialog is 400 + 80 = 480 wide and its centre line is at 240.
    EXPECT_EQ(form_.width(), 480);
    EXPECT_EQ(form_.height(), h + First()->height() + 65);
    EXPECT_EQ(First()->y(), h + 20);
    EXPECT_EQ(Second()->y(), h + 20);
    // Wide enough for both buttons: either side of the centre line, 5 pixels off it.
    EXPECT_EQ(First()->x() + First()->width(), 240 - 5);
    EXPECT_EQ(Second()->x(), 240 + 5);
    EXPECT_EQ(Label()->text().toStdString(), text);
}

TEST_F(MessageDialog, UnknownIconShowsNoPictureAndTheErrorTitle)
{
    // Icon 9 is outside the known icons, and english is false, so the title and the button come
    // out in Turkish.
    form_.Prepare(Request("?", 9, kButtonsOk, 0, false));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Picture(i)->isVisibleTo(&form_)) << i;
    }
    EXPECT_EQ(form_.windowTitle(), "Hata");
    EXPECT_EQ(First()->text(), "Tamam");
}

// Markup in a file name must show as typed, not as formatting.
TEST_F(MessageDialog, ShowsTextLiterally)
{
    form_.Prepare(Request("\"<b>plant</b>.ldr\" dosyası", kIconError, kButtonsOk, 0));
    // Plain text format stops QLabel from reading the tags as rich text.
    EXPECT_EQ(Label()->textFormat(), Qt::PlainText);
    EXPECT_EQ(Label()->text(), QString::fromUtf8("\"<b>plant</b>.ldr\" dosyası"));
}

// A device operation disables the main window; the message must still be answerable, and
// the operation's protection must hold once the message is gone.
TEST_F(MessageDialog, UsableOverADisabledMainWindowWhichStaysDisabled)
{
    QWidget mainWindow;
    // The dialog is parented to the disabled window, the way the application shows messages over
    // it during a device operation.
    TLadderInformationForm form(&mainWindow);
    mainWindow.setEnabled(false);

    bool enabledWhileShown = false;
    // The local form is not form_, so its button is found directly and clicked from a zero timer
    // once the modal loop runs.
    QTimer::singleShot(0, &form, [&] {
        auto *yes = form.findChild<QPushButton *>("FirstButton");
        enabledWhileShown = yes->isEnabled();
        yes->click();
    });
    QTimer::singleShot(5000, &form, [&] { form.reject(); });

    EXPECT_EQ(form.Show(Request("Proceed?", kIconWarning, kButtonsYesNo, 1)), 1);
    EXPECT_TRUE(enabledWhileShown);
    EXPECT_FALSE(mainWindow.isEnabled());
}

// A second message while the first is up must not take over the first one's dialog.
TEST_F(MessageDialog, MessageDuringAMessageGetsItsOwnDialog)
{
    int innerAnswer = -1;
    QString outerTextAfterInner;
    WhenShown([&] {
        // Queued before the inner Show so that it runs inside the inner modal loop. It clicks only
        // if the active modal widget is a dialog other than form_.
        QTimer::singleShot(0, &form_, [&] {
            auto *inner = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (inner != nullptr && inner != &form_) {
                inner->findChild<QPushButton *>("FirstButton")->click();
            }
        });
        innerAnswer = form_.Show(Request("Inner", kIconInformation, kButtonsOk, 0));
        // Read after the inner message has closed, so it shows whether the outer dialog's label
        // was overwritten.
        outerTextAfterInner = Label()->text();
        // The outer Yes/No dialog is still open and is answered here with its second button, which
        // gives 0.
        Second()->click();
    });

    EXPECT_EQ(form_.Show(Request("Outer", kIconWarning, kButtonsYesNo, 0)), 0);
    EXPECT_EQ(innerAnswer, 1);
    EXPECT_EQ(outerTextAfterInner, "Outer");
}

TEST_F(MessageDialog, MessageShownFlagIsSetByEveryShowAndClearedByTheReader)
{
    EXPECT_FALSE(form_.messageShown());
    WhenShown([this] { First()->click(); });
    form_.Show(Request("Done", kIconInformation, kButtonsOk, 0));
    EXPECT_TRUE(form_.messageShown());
    // The flag stays set until it is cleared explicitly. Closing the dialog does not reset it.
    form_.clearMessageShown();
    EXPECT_FALSE(form_.messageShown());
}

} // namespace
} // namespace ziru
