// The program's entry: the command line, the application, the game and its services, and the
// main window until it closes. The game on the table is saved however the program ends: the
// close box, File > Quit, the desktop session ending, or a termination signal.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include "mainwindow/GameFolderGuard.h"
#include "mainwindow/GameSetup.h"
#include "mainwindow/Slots.h"
#include "platform/Paths.h"
#include "platform/Translations.h"

namespace {

// The desktop entry's name without ".desktop" (the build's application id): the window's class,
// so the desktop shows the entry's icon and name for the running game.
constexpr const char* kDesktopFileName = VELMORA_APP_ID;

constexpr const char* kHelpEpilogue = QT_TRANSLATE_NOOP(
    "main",
    "\n"
    "Started without options, the game opens its window and plays.\n"
    "Qt's own options (-platform, -display, -style, -session, ...) are passed on to Qt.\n"
    "\n"
    "Environment:\n"
    "  VELMORA_HOME  folder of the game file VELMO.INI (default ~/.config/velmora)\n"
    "  VELMORA_SEED  a whole number: deals a reproducible game\n"
    "\n"
    "Exit status: 0 the game ended or help was shown, 2 bad command line.\n");
// Said after it: a second start on a folder a running game holds.
constexpr const char* kHelpAlreadyOpen = QT_TRANSLATE_NOOP(
    "main",
    "A second start on the folder of a running game brings that game forward and exits with\n"
    "0, or says that the game is already open and exits with 1 when it cannot be reached.\n");

// What the command line asks for, read before any application object exists so that --help,
// --version and a bad option need no display. Qt's own options are known here (hidden from the
// help) and left in argv for QApplication, which takes them out. Returns the exit status when
// the program should end at once, or -1 to play.
int ReadCommandLine(int argc, char** argv) {
  // The help and the errors speak the desktop's language, which needs an application object:
  // a core one, on a copy of the arguments, so that nothing is taken out of the real ones.
  int coreArgc = argc;
  std::vector<char*> coreArgv(argv, argv + argc);
  coreArgv.push_back(nullptr);
  QCoreApplication core(coreArgc, coreArgv.data());
  const velmora::Translations translations;

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's options are single-dash words (-platform xcb), so no dash group is split into letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QCoreApplication::translate("main",
                                  "Velmora Video Slots: a video slot machine with nine spinning "
                                  "wheels and eight pay lines,\nplayed for play money."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("main", "Shows this help and exits."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("main", "Shows the version and exits."));
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
        "qmljsdebugger", "dialogs", "fontengine", "name", "title", "visual"}) {
    QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption qtFlag(QString::fromLatin1(name));
    qtFlag.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtFlag);
  }

  const bool parsed = parser.parse(arguments);
  if (parsed && parser.isSet(help)) {
    // The help's usage line names the program as it was started.
    std::fputs(qPrintable(parser.helpText()), stdout);
    std::fputs(qPrintable(QCoreApplication::translate("main", kHelpEpilogue)), stdout);
    std::fputs(qPrintable(QCoreApplication::translate("main", kHelpAlreadyOpen)), stdout);
    return 0;
  }
  if (parsed && parser.isSet(version)) {
    std::printf("velmora %s\n", VELMORA_VERSION);
    return 0;
  }
  QString error = parser.errorText();
  if (parsed && !parser.positionalArguments().isEmpty())
    error = QCoreApplication::translate("main", "Unexpected argument '%1'.")
                .arg(parser.positionalArguments().front());
  if (!parsed || !error.isEmpty()) {
    std::fprintf(
        stderr, "velmora: %s\n",
        qPrintable(QCoreApplication::translate("main", "%1 Try 'velmora --help'.").arg(error)));
    return 2;
  }
  return -1;
}

int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  // Only async-signal-safe work here: the main loop does the rest.
  [[maybe_unused]] ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void WatchTerminationSignals(velmora::Slots& window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
    char byte;
    [[maybe_unused]] ssize_t got = ::read(signalPipe[0], &byte, 1);
    notifier->setEnabled(false);
    window.close();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = ReadCommandLine(argc, argv); status >= 0) return status;
  // A file-size limit makes a write of the game file fail (and the save say so) instead of
  // ending the program.
  std::signal(SIGXFSZ, SIG_IGN);

  QApplication app(argc, argv);
  // The windows speak the desktop's language (or English) from the first text on.
  const velmora::Translations translations;
  velmora::ConfigureApplication();
  QCoreApplication::setOrganizationName(QStringLiteral("velmora"));
  QCoreApplication::setApplicationName(QStringLiteral("velmora"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));

  // One game plays a game folder at a time: a second start brings that game forward, or says it
  // is open, and ends without touching the folder.
  const QString gameFolder = velmora::GameFileDirectory();
  velmora::GameFolderGuard guard(gameFolder);
  switch (guard.start()) {
    case velmora::GameFolderGuard::Start::Play:
      break;
    case velmora::GameFolderGuard::Start::Raised:
      return 0;
    case velmora::GameFolderGuard::Start::AlreadyOpen: {
      QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora Video Slots"),
                      velmora::AlreadyOpenMessage(guard), QMessageBox::Ok);
      box.exec();
      return 1;
    }
  }
  // The sound files and the manual come from the data folder: beside the program in the build
  // tree, under share/velmora when installed.
  velmora::RunningGame running(velmora::DataDirectory(), gameFolder);
  velmora::Slots& window = running.window();
  guard.setWindow(&window);
  WatchTerminationSignals(window);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.ExitSave(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window,
                   [&window] { window.FinalSave(); });
  window.show();
  return app.exec();
}
