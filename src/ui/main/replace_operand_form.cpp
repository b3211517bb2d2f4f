// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/replace_operand_form.h"

#include "editor/operand_replace.h"
#include "messages/bilingual_text.h"
#include "messages/user_prompt.h"
#include "model/operands.h"
#include "model/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace ziru {

namespace {

// Converts a UTF-8 view using its explicit length, so the view does not need a terminating zero.
QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Takes the English or the other text of the pair, following `english`, and converts it.
QString Pick(bool english, BilingualText text)
{
    return Text(text.in(english));
}

// Rebuilds a combo box from the operands' names and keeps `keep` chosen if it is still listed.
// Otherwise it chooses the first entry, or nothing (index -1) when the list is empty. For example,
// keep "M5" with names {"M1", "M5"} chooses index 1, and keep "M9" chooses index 0.
void FillNames(QComboBox *list, const std::vector<OperandRef> &operands, const QString &keep)
{
    // The blocker lasts to the end of the function, so clear(), addItem() and the final
    // setCurrentIndex() emit no currentIndexChanged. Callers must refresh the dependent lists and
    // the button themselves.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const OperandRef &operand : operands) {
        list->addItem(Text(OperandName(operand)));
    }
    const int at = list->findText(keep);
    list->setCurrentIndex(at >= 0 ? at : (list->count() > 0 ? 0 : -1));
}

} // namespace

// Creates and lays out the widgets and connects them. The lists stay empty until Refresh fills
// them.
TReplaceOperandForm::TReplaceOperandForm(Project &project, const EditorState &state,
                                         UserPrompt &prompt, QWidget *parent)
    : QDialog(parent), project_(project), state_(state), prompt_(prompt)
{
    setObjectName(QStringLiteral("TReplaceOperandForm"));
    fromLabel_ = new QLabel(this);
    toLabel_ = new QLabel(this);
    placesLabel_ = new QLabel(this);
    from_ = new QComboBox(this);
    from_->setObjectName(QStringLiteral("FromComboBox"));
    to_ = new QComboBox(this);
    to_->setObjectName(QStringLiteral("ToComboBox"));
    parameters_ = new QCheckBox(this);
    parameters_->setObjectName(QStringLiteral("ParameterUsesCheckBox"));
    // Parameter uses are counted by default.
    parameters_->setChecked(true);
    places_ = new QListWidget(this);
    places_->setObjectName(QStringLiteral("PlacesListBox"));
    // The places list only shows the places, so selecting rows in it is switched off.
    places_->setSelectionMode(QAbstractItemView::NoSelection);
    replace_ = new QPushButton(this);
    replace_->setObjectName(QStringLiteral("ReplaceAllButton"));
    // Makes Replace All the default button, so Enter triggers it.
    replace_->setDefault(true);
    close_ = new QPushButton(this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(fromLabel_, 0, 0);
    grid->addWidget(from_, 0, 1);
    grid->addWidget(toLabel_, 1, 0);
    grid->addWidget(to_, 1, 1);
    grid->addWidget(parameters_, 2, 0, 1, 2);
    grid->addWidget(placesLabel_, 3, 0, 1, 2);
    grid->addWidget(places_, 4, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replace_);
    buttons->addWidget(close_);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    resize(520, 320);

    // A different source operand changes both the offered replacements and the places that will
    // change, so both are rebuilt.
    connect(from_, &QComboBox::currentIndexChanged, this, [this] {
        fillTo();
        fillPlaces();
    });
    // Replace is enabled only while a replacement is chosen.
    connect(to_, &QComboBox::currentIndexChanged, this,
            [this](int index) { replace_->setEnabled(index >= 0); });
    // Counting parameters or not changes which operands are in use, so the source list is rebuilt.
    // The current choice is kept when it is still listed.
    connect(parameters_, &QCheckBox::toggled, this, [this] { fillFrom(chosen(from_)); });
    connect(replace_, &QPushButton::clicked, this, &TReplaceOperandForm::ReplaceAllClick);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
}

// Gives an empty string when nothing is chosen, so callers never read a stale text from an
// unselected combo.
QString TReplaceOperandForm::chosen(const QComboBox *list) const
{
    return list->currentIndex() >= 0 ? list->currentText() : QString();
}

// Sets every caption in the project's language and then refills the lists. An empty `from` keeps
// whatever source is chosen now.
void TReplaceOperandForm::Refresh(const QString &from)
{
    const bool english = project_.model.english();
    setWindowTitle(Pick(english, {"Replace Operand", "Operand Değiştir"}));
    fromLabel_->setText(Pick(english, {"Operand:", "Operand:"}));
    toLabel_->setText(Pick(english, {"Replace with:", "Yerine:"}));
    parameters_->setText(
        Pick(english, {"Also in parameters (comparator operands, screen and menu values, "
                       "state machine conditions)",
                       "Parametrelerde de (karşılaştırıcı operandları, ekran ve menü "
                       "değerleri, durum makinesi koşulları)"}));
    replace_->setText(Pick(english, {"Replace &All", "&Tümünü Değiştir"}));
    close_->setText(Pick(english, {"&Close", "&Kapat"}));
    fillFrom(from.isEmpty() ? chosen(from_) : from);
}

// The order matters: the replacement list and the places both depend on the source choice, so they
// are filled after it.
void TReplaceOperandForm::fillFrom(const QString &from)
{
    FillNames(from_, OperandsInUse(project_.model, parameters_->isChecked()), from);
    fillTo();
    fillPlaces();
}

// When the source name does not parse, including when nothing is chosen, no candidates are listed.
// A replacement chosen earlier stays chosen if it is still a candidate.
void TReplaceOperandForm::fillTo()
{
    const std::optional<OperandRef> from = ParseOperand(chosen(from_).toStdString());
    const std::vector<OperandRef> candidates =
        from ? ReplacementCandidates(project_.model, *from, parameters_->isChecked())
             : std::vector<OperandRef>();
    FillNames(to_, candidates, chosen(to_));
    // The to_ list's signal was blocked while it was refilled, so the button state is set here
    // directly.
    replace_->setEnabled(to_->currentIndex() >= 0);
}

void TReplaceOperandForm::fillPlaces()
{
    const bool english = project_.model.english();
    // The list is emptied first, so a source that does not parse leaves it empty with a count of
    // 0.
    places_->clear();
    const std::optional<OperandRef> from = ParseOperand(chosen(from_).toStdString());
    const std::vector<OperandUse> uses =
        from ? FindOperandUses(project_.model, *from, parameters_->isChecked())
             : std::vector<OperandUse>();
    for (const OperandUse &use : uses) {
        places_->addItem(Text(UsePlaceText(use, english)));
    }
    // The caption ends with the count; for example, three uses read "Places that will change: 3".
    placesLabel_->setText(Pick(english, {"Places that will change: ", "Değişecek yerler: "}) +
                          QString::number(uses.size()));
}

// Plans the replacement from the current choices and the parameter box. A refused plan is reported
// through the prompt with an error icon and an OK button, and nothing changes.
void TReplaceOperandForm::ReplaceAllClick()
{
    const bool english = project_.model.english();
    const QString to = chosen(to_);
    const ReplacePlan plan = PlanReplacement(project_.model, chosen(from_).toStdString(),
                                             to.toStdString(), parameters_->isChecked());
    if (!plan.allowed()) {
        ShowMessageText(prompt_, english, ReplaceRefusalText(plan, english), kIconError,
                        kButtonsOk, 0);
        return;
    }
    // Only a successful replacement announces the change and refills the lists.
    if (ReplaceOperand(project_, state_, plan)) {
        emit replaced();
        // The replacement is now the operand; a further replacement waits for its choice,
        // so that a second click (a double-click) changes nothing more.
        fillFrom(to);
        // Setting index -1 fires to_'s handler, which disables Replace until a replacement is
        // picked again.
        to_->setCurrentIndex(-1);
    }
}

} // namespace ziru
