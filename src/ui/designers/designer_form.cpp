// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designers/designer_form.h"

#include "model/project.h"
#include "ui/designers/designer_widgets.h"
#include "ui/widgets/lcd_display_grid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

namespace ziru {

TDesignerForm::TDesignerForm(TableEntryId entry, Project &project, UserPrompt &prompt,
                             QWidget *parent, const Names &names)
    : TTableWindow(entry, project, prompt, parent)
{
    setObjectName(QString::fromLatin1(names.window));
    setModal(true);
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the close and
    // minimize buttons, so Done is the way out of the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    title_ = new QLabel(this);
    title_->setObjectName(QString::fromLatin1(names.title));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 2);
    title_->setFont(titleFont);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QString::fromLatin1(names.tabs));
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    // Subclasses raise filling_ while they set the current tab themselves during a refill, so
    // ShowTab runs only for tab changes the user makes.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (!filling_) {
            ShowTab(index);
        }
    });

    preview_ = new LcdDisplayGrid(this);
    preview_->setEnabled(false);
    losses_ = new QLabel(this);
    losses_->setObjectName(QStringLiteral("LcdLossesLabel"));
    losses_->setWordWrap(true);
    losses_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    degreesInfo_ = new QLabel(this);
    degreesInfo_->setObjectName(QStringLiteral("DegreesInfoLabel"));
    degreesInfo_->hide();

    list_ = new QListWidget(this);
    list_->hide();
    // The shared list goes through eventFilter, so Enter picks its current item, Escape drops it
    // and losing the focus closes it.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int index = list_->row(item);
        // Clicks count only while the list is the open control, which keeps a click on a list that
        // has just closed from storing anything.
        if (openControl_ == list_ && index >= 0) {
            ListItemChosen(index);
        }
    });

    done_ = new QPushButton(this);
    done_->setObjectName(QString::fromLatin1(names.done));
    // Without autoDefault, Done does not become the dialog's default button when it gets the
    // focus, so Enter in an editor is never read as a press of Done.
    done_->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
}

TDesignerForm::~TDesignerForm() = default;

QLineEdit *TDesignerForm::MakeEditor(QTableWidget *grid, const char *name, int maxLength)
{
    QLineEdit *editor = MakeInPlaceEditor(grid, name, maxLength);
    // Each in-place editor gets the window as its event filter, so the Enter, Escape and focus
    // rules in eventFilter apply to it.
    editor->installEventFilter(this);
    return editor;
}

void TDesignerForm::OpenEditor(QLineEdit *editor, QTableWidget *grid, int row, int column,
                               const QString &text, int width)
{
    // openControl_ is set before the editor gets the focus, so eventFilter and inPlaceControlOpen
    // already treat it as open; the tabs stay locked until CloseOpenControl.
    openControl_ = editor;
    tabs_->setEnabled(false);
    editor->setText(text);
    PlaceOverCell(editor, grid, row, column, width);
    editor->show();
    editor->setFocus();
    // All the text is selected, so the first keystroke replaces the old value.
    editor->selectAll();
}

void TDesignerForm::OpenList(const QString &name, QTableWidget *grid, int row, int column,
                             const std::vector<std::string> &items, int selected, int width)
{
    // One list serves every choice column, so its object name is set again each time it opens.
    list_->setObjectName(name);
    openControl_ = list_;
    tabs_->setEnabled(false);
    OpenListAt(list_, grid, row, column, items, selected, width);
}

void TDesignerForm::OpenTypingStep(EditLabel label, int row, int column)
{
    typingStep_ = std::make_unique<EditScope>(project(), label, placeOf(row, column));
}

void TDesignerForm::CloseOpenControl(bool commit)
{
    QWidget *control = openControl_;
    if (!control) {
        return;
    }
    // openControl_ is cleared before the control is hidden. Hiding a focused control sends it
    // FocusOut, and because eventFilter now finds no open control, CloseOpenControl is not entered
    // a second time. A repeated call returns at once.
    openControl_ = nullptr;
    control->hide();
    tabs_->setEnabled(true);
    degreesInfo_->hide();
    // The subclass stores the control's text while typingStep_ is still open; resetting the step
    // afterwards closes the step that was opened with the editor.
    ControlClosed(control, commit);
    typingStep_.reset();
}

void TDesignerForm::Closed()
{
    // Closing the window stores whatever control is open and ends the typing of a side editor.
    CloseOpenControl(true);
    sideTyping_.reset();
}

void TDesignerForm::ShowRefusal(const EditResult &result)
{
    // Only a refusal that carries a message is shown; every other result stays silent.
    if (result.status == EditStatus::Refused && result.message) {
        ShowEditMessage(prompt(), english(), *result.message);
    }
}

bool TDesignerForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (widget == openControl_) {
            if (enter) {
                // When the list has no current row, Enter is swallowed and the list stays open.
                if (widget == list_) {
                    if (list_->currentRow() >= 0) {
                        ListItemChosen(list_->currentRow());
                    }
                } else {
                    CloseOpenControl(true);
                }
                return true;
            }
            if (key == Qt::Key_Escape) {
                CloseOpenControl(false);
                return true;
            }
        } else if (enter) {
            // Enter in the window's other editors acts as leaving them.
            if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                // Emitting editingFinished runs the store that StoreOnLeaving connected, the same
                // as leaving the editor. The key is consumed so the dialog does not see it.
                emit edit->editingFinished();
                return true;
            }
        }
    }
    if (widget && widget == openControl_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A focus loss to a popup (the context menu) or to another window leaves the control open;
        // any other focus loss stores and closes it. The event is not consumed and still reaches
        // the base filter.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            CloseOpenControl(true);
        }
    }
    return TTableWindow::eventFilter(watched, event);
}

} // namespace ziru
