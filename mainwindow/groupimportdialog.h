// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_GROUPIMPORTDIALOG_H
#define NM_KESTREL_GROUPIMPORTDIALOG_H

#include "aptui/basedialog.h"
#include "core/groupcsv.h"

#include <QList>

#include <memory>

namespace Ui
{
class GroupImportDialog;
}

namespace NM_Kestrel
{

// Shows the rows of a CSV file before they are imported: each with its line, what it describes
// and, for a row that cannot be taken, why. Confirming imports the good rows; nothing else does.
class GroupImportDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    GroupImportDialog(const QString& fileName, const QList<GroupCsv::Row>& rows, QWidget* parent);
    ~GroupImportDialog() override;

    QList<GroupCsv::Row> goodRows() const;

private:
    std::unique_ptr<Ui::GroupImportDialog> m_ui;
    QList<GroupCsv::Row> m_rows;
};

} // namespace NM_Kestrel

#endif
