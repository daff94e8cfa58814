#pragma once

namespace zarvo::shell {

// The client's process: reads the command line, brings the application up in
// a desktop window (or headless), runs it and ends it. Returns the exit status.
int clientMain(int argc, char** argv);

} // namespace zarvo::shell
