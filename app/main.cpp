// tarvel: the desktop tool. tarvel [--lang zh|en] [PICTURE]: an optional picture path (as a
// file manager's "Open with" passes it) is loaded at start-up; --lang fixes the interface
// language for this run.
#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/UiText.h"
#include "messages/Language.h"

namespace {

// What is wrong with the command line, in the interface language.
QString ParseProblem(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const QString& name = unknown.first();
    return tarvel::UiText("Cli", "未知选项 %1").arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
  }
  // The only option with a value is --lang.
  if (parser.errorText().startsWith(QStringLiteral("Missing value"))) {
    return tarvel::UiText("Cli", "%1 后缺少值").arg(QStringLiteral("--lang"));
  }
  return parser.errorText();
}

// The settings' address and the interface language, for a run that only prints: the same
// choice the windows make, without a display.
void ConfigureForPrinting(const QString& languageOption) {
  QCoreApplication::setOrganizationName(QStringLiteral("Tarvel"));
  QCoreApplication::setApplicationName(QStringLiteral("Tarvel"));
  tarvel::UseInterfaceLanguage(tarvel::ChooseInterfaceLanguage(languageOption));
  tarvel::InstallInterfaceTranslator();
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before any window-system connection is made: --help, --version
  // and a wrong command line print and end, with a display or without one.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("zh|en"));
  parser.addOption(language);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  const bool parsed = parser.parse(arguments);
  const bool badLanguage = parsed && parser.isSet(language) && !tarvel::ParseLanguage(parser.value(language).toStdString());
  const bool tooMany = parsed && parser.positionalArguments().size() > 1;

  if (!parsed || badLanguage || tooMany || parser.isSet(help) || parser.isSet(version)) {
    QCoreApplication app(argc, argv);
    ConfigureForPrinting(badLanguage ? QString() : parser.value(language));
    const QString usage = tarvel::UiText("Main",
                                         "用法：tarvel [--lang zh|en] [PICTURE]\n\n"
                                         "用一张图片制作 Winamp 经典皮肤。\n\n"
                                         "  PICTURE        启动时调入的图片（BMP、JPEG、PNG、WebP、GIF 或 TIFF）\n"
                                         "  --lang zh|en   界面语言：zh 中文，en 英文（默认按设置 interface/language，\n"
                                         "                 再按环境的语言设置：英语环境用英文，其他用中文）\n"
                                         "  -h, --help     显示这段说明\n"
                                         "  --version      显示版本\n");
    if (!parsed || badLanguage || tooMany) {
      const QString problem = !parsed  ? ParseProblem(parser)
                              : tooMany ? tarvel::UiText("Main", "只能给出一张图片")
                                        : tarvel::UiText("Cli", "--lang 的值只能是 zh 或 en：%1").arg(parser.value(language));
      std::fprintf(stderr, "tarvel: %s\n\n%s", problem.toLocal8Bit().constData(), usage.toLocal8Bit().constData());
      return 2;
    }
    if (parser.isSet(help)) {
      std::fputs(usage.toLocal8Bit().constData(), stdout);
      return 0;
    }
    std::printf("tarvel %s\n", TARVEL_VERSION);
    return 0;
  }

  QApplication app(argc, argv);
  tarvel::ConfigureApplication(app, parser.value(language));
  int status = 0;
  {
    tarvel::MainWindow window;
    tarvel::CentreOnScreen(&window);
    window.show();
    const QStringList pictures = parser.positionalArguments();
    if (!pictures.isEmpty() && !pictures.first().isEmpty()) window.LoadPictureFile(pictures.first());
    status = app.exec();
  }
  // The main window has saved what there is to save when it closed. A picture whose reading
  // was cancelled may still be decoding on the thread pool, which the application waits for
  // when it is destroyed (a large photo: a second or more after the window has gone). Nothing
  // of it is wanted any more, so the process ends without waiting for it.
  if (QThreadPool::globalInstance()->activeThreadCount() > 0) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
