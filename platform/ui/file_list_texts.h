// The texts of the file dialogs' detailed list (name, size, type, date): sizes, dates and a
// folder's type in the program's Japanese form ("2026/12/28 23:59"), whatever the machine's
// locale.
#pragma once

#include <QModelIndex>
#include <QString>

// The text a cell of the list shows.
QString FileListText(const QModelIndex& index);
