// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/warning_panel.h"

#include "model/project.h"
#include "ui/main/warning_form.h"

#include <QMouseEvent>
#include <QTimer>

#include <array>

namespace ziru {

namespace {

// Four words are cycled.
constexpr int kWordCount = 4;
// The word changes every 1000 ms.
constexpr int kTimer2Interval = 1000;

constexpr std::array<const char *, kWordCount> kEnglishWords{"Press", "to", "view", "Warnings!"};
constexpr std::array<const char *, kWordCount> kTurkishWords{"Uyarıları", "görmek", "için",
                                                             "tıklayın!"};

} // namespace

// Maps the 1-based index to the arrays; any index outside 1 to 4, such as 0 or 5, reads slot 0.
const char *WarningPanelWord(int index, bool english)
{
    const std::size_t i = index >= 1 && index <= kWordCount ? std::size_t(index - 1) : 0;
    return english ? kEnglishWords[i] : kTurkishWords[i];
}

// 1 gives 2, 3 gives 4, and 4 or any out-of-range value gives 1.
int NextWarningPanelWord(int index)
{
    return index >= 1 && index < kWordCount ? index + 1 : 1;
}

WarningPanel::WarningPanel(Project &project, TWarningForm &form, QWidget *parent)
    : QLabel(parent), project_(project), form_(form)
{
    setObjectName(QStringLiteral("WarningPanel"));
    setAlignment(Qt::AlignCenter);
    // Without auto-fill the label paints no background, and the red Window colour would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::red);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setCursor(Qt::PointingHandCursor);

    // The timer is owned by the panel and is started only while there are warnings.
    timer2_ = new QTimer(this);
    timer2_->setInterval(kTimer2Interval);
    connect(timer2_, &QTimer::timeout, this, &WarningPanel::Timer2Timer);
    // The panel stays hidden until a check finds warnings.
    hide();
    UpdateLanguage();
}

const WarningsResult &WarningPanel::CheckWarnings()
{
    // The qualified name calls the free check function, not this member. Its result goes through
    // ShowWarnings and is stored in warnings_.
    ShowWarnings(ziru::CheckWarnings(project_.model, project_.model.english()));
    return warnings_;
}

// Stores the result and passes the lines to the form. It restarts the word cycle at word 1, and
// shows and ticks the panel only when the result holds warnings; otherwise it stops the timer and
// hides.
void WarningPanel::ShowWarnings(const WarningsResult &result)
{
    warnings_ = result;
    form_.SetWarningLines(warnings_.lines);
    word_ = 1;
    UpdateLanguage();
    if (warnings_.any()) {
        show();
        // Brings the panel above its sibling widgets, so it stays visible over them.
        raise();
        timer2_->start();
    } else {
        timer2_->stop();
        hide();
    }
}

void WarningPanel::Timer2Timer()
{
    word_ = NextWarningPanelWord(word_);
    UpdateLanguage();
}

// Runs the check again before showing, so the window lists the current lines. The window's
// captions then follow the project's language, and the call blocks until it closes.
void WarningPanel::WarningPanelClick()
{
    CheckWarnings();
    form_.UpdateLanguage(project_.model.english());
    form_.ShowModal();
}

void WarningPanel::UpdateLanguage()
{
    setText(QString::fromUtf8(WarningPanelWord(word_, project_.model.english())));
}

void WarningPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when the left button is released inside the panel, so dragging out first
    // cancels it. Other releases get the label's normal handling.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        WarningPanelClick();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace ziru
