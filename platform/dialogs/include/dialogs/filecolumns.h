#pragma once
// The columns of the toolkit's own file dialog as an Italian user reads them.

class QFileDialog;

namespace dialogs {

// Makes every column of `dialog`'s file list Italian and wide enough for what it shows: the
// headers "Nome", "Dimensione", "Tipo" and "Ultima modifica"; a folder's type "Cartella", a file's
// "File" and its extension ("File VDZ"); sizes as "512 byte", "2,6 KB" or "14,2 MB"; dates as
// "27/12/2025 18:05". The dialog grows to show the columns whole. FileDialog applies it to every
// dialog it shows; call it before the dialog is shown.
void italianFileColumns(QFileDialog& dialog);

} // namespace dialogs
