#pragma once

#include <string>

// Whether a process image (a path or a bare file name) has the given name: its file-name part
// (after the last '\', '/' or ':') or the whole image equals the name, ignoring the case of the
// ASCII letters only.
bool ImageMatchesName(const std::string& image, const std::string& name);

// Ends every running process whose image matches the name, at once (SIGKILL), and returns
// without waiting for them. Processes that cannot be ended are passed over.
void TerminateProcessesByName(const std::string& name);
