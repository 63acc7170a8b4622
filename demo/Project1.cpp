/*
 * Sets up the application, creates both windows and runs the message loop.
 */
#include "Project1.h"

#include "Application.h"
#include "BuildSettings.h"
#include "Unit1.h"
#include "Unit2.h"

#include <exception>

int RunProject1(int& argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetVersion(QString::fromUtf8(kProgramVersion));
    application.SetIcon(QStringLiteral(":/icons"));
    application.SetDesktopEntry(QStringLiteral("org.example.Monvera"));
    // Any std::exception from setup is shown and ends the program with code 1 before the loop
    // starts.
    try {
        application.Initialize();
        application.SetTitle(QStringLiteral("TMonvera Demo"));
        application.CreateForm<TForm1>();
        application.CreateForm<TForm2>();
    } catch (const std::exception& error) {
        ShowStartupError(error);
        return 1;
    }
    return application.Run();
}
