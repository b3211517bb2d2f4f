// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_tables.h"
#include "ui/tables/param_table_form.h"

// The windows that are their table and nothing more.
namespace ziru {

// Each window here hands its table description to the protected constructor, so the grid shows
// that table rather than the entry's first table. None of them overrides LayOutExtras, so nothing
// is added below the grid.
class TDiscreteOutputForm : public TParamTableForm
{
    Q_OBJECT
public:
    TDiscreteOutputForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr)
        : TParamTableForm(DiscreteOutputsTable(), project, prompt, parent)
    {
        setObjectName(QStringLiteral("TDiscreteOutputForm"));
    }
};

// Built the same way as the window above, with AuxiliariesTable() in its grid.
class TAuxiliaryForm : public TParamTableForm
{
    Q_OBJECT
public:
    TAuxiliaryForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr)
        : TParamTableForm(AuxiliariesTable(), project, prompt, parent)
    {
        setObjectName(QStringLiteral("TAuxiliaryForm"));
    }
};

// Built the same way again, with ConfigFlagsTable() in its grid.
class TConfigurationFlagsForm : public TParamTableForm
{
    Q_OBJECT
public:
    TConfigurationFlagsForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr)
        : TParamTableForm(ConfigFlagsTable(), project, prompt, parent)
    {
        setObjectName(QStringLiteral("TConfigurationFlagsForm"));
    }
};

} // namespace ziru
