#pragma once

/// The program: brings up the application, creates its windows and runs the message loop
/// until the main window closes. Returns the process's exit code: 0 after a normal end, 1
/// when the windows cannot be created.
int RunProject1(int& argc, char** argv);
