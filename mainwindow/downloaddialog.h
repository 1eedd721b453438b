// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_DOWNLOADDIALOG_H
#define NM_KESTREL_DOWNLOADDIALOG_H

#include "aptui/basedialog.h"

#include <memory>

namespace Ui
{
class DownloadDialog;
}

namespace NM_Kestrel
{

// How far the update download has got, with a "Cancel" button. Shown modally while the download
// runs; the user gives it up with "Cancel", the caption's close button or Escape, all of which
// reject the dialog. It never keeps the program running once the main window has closed.
class DownloadDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    explicit DownloadDialog(QWidget* parent);
    ~DownloadDialog() override;

public slots:
    // total is -1 (or 0) while the size is not known.
    void setProgress(qint64 received, qint64 total);

private:
    std::unique_ptr<Ui::DownloadDialog> m_ui;
};

} // namespace NM_Kestrel

#endif
