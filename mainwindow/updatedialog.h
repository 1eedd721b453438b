// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include "aptui/basedialog.h"

#include <memory>

namespace Ui
{
class UpdateDialog;
}

// Replaces the scene catalogue: exports a template CSV to fill in and imports a filled one as
// Scene.csv, with the pictures it names. The running program keeps its scenes until restarted.
class UpdateDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);
    ~UpdateDialog() override;

public slots:
    void onExportTemplate();
    void onImportScene();

private:
    enum class Operation { None, Export, Import };
    // The reason, where there is one, goes on a line of its own below the state.
    void showState(Operation operation, bool success, const QString& reason = QString());
    void showTip(bool success, const QString& text);

    std::unique_ptr<Ui::UpdateDialog> m_ui;
};

#endif
