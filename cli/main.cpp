/*
 * Sets the message language from the environment, gathers the command-line arguments as strings,
 * and passes views of them to RunMonvera along with the three standard streams; RunMonvera's
 * result is the exit status.
 */
#include "Platform.h"
#include "Run.h"
#include "Translation.h"

#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    SpeakTheUsersLanguage();
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return RunMonvera(views, {stdin, stdout, stderr});
}
