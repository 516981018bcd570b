#pragma once

#include <QString>

#include <string>

class ConversionSession;
class QWidget;

// Local 8-bit paths, as the session and the file layer hold them, and the text the user sees.
QString FromLocal(const std::string& text);
std::string ToLocal(const QString& text);

// A dialog opens next time where the user last chose a file, if that folder is there.
void RememberFolderOf(const QString& chosen, QString& folder);

// Asks where the converted file `converted` goes until the session has saved it there or the
// user gives up (the file then stays where it is, and the session is told so). A name that
// cannot be used says why in a message box and the dialog comes again with that name. The dialog
// opens in `saveFolder`, which then follows the user's choice; a file kept in the private folder
// for converted files is first proposed in the home folder, a place the user knows. True when
// the file was saved.
bool SaveConvertedAs(QWidget& parent, ConversionSession& session, const std::string& converted,
                     QString& saveFolder);
