// tarvel: the desktop tool. tarvel [--lang zh|en] [PICTURE]: an optional picture path (as a
// file manager's "Open with" passes it) is loaded at start-up; --lang fixes the interface
// language for this run.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/UiText.h"
#include "core/Language.h"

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  // The language comes first, so that the help and every window speak it.
  QCommandLineParser parser;
  const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("zh|en"));
  parser.addOption(language);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  const bool parsed = parser.parse(QCoreApplication::arguments());
  tarvel::ConfigureApplication(app, parser.value(language));
  const QString usage = tarvel::UiText("Main",
                                       "用法：tarvel [--lang zh|en] [PICTURE]\n\n"
                                       "用一张图片制作 Winamp 经典皮肤。\n\n"
                                       "  PICTURE        启动时调入的图片（BMP、JPEG、PNG、WebP、GIF 或 TIFF）\n"
                                       "  --lang zh|en   界面语言：zh 中文，en 英文（默认按设置 interface/language，\n"
                                       "                 再按环境的语言设置：英语环境用英文，其他用中文）\n"
                                       "  -h, --help     显示这段说明\n"
                                       "  --version      显示版本\n");
  if (!parsed || (parser.isSet(language) && !tarvel::ParseLanguage(parser.value(language).toStdString())) ||
      parser.positionalArguments().size() > 1) {
    const QString problem = !parsed ? ParseProblem(parser)
                            : parser.positionalArguments().size() > 1
                                ? tarvel::UiText("Main", "只能给出一张图片")
                                : tarvel::UiText("Cli", "--lang 的值只能是 zh 或 en：%1").arg(parser.value(language));
    std::fprintf(stderr, "tarvel: %s\n\n%s", problem.toLocal8Bit().constData(), usage.toLocal8Bit().constData());
    return 2;
  }
  if (parser.isSet(help)) {
    std::fputs(usage.toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("tarvel %s\n", TARVEL_VERSION);
    return 0;
  }

  tarvel::MainWindow window;
  tarvel::CentreOnScreen(&window);
  window.show();
  const QStringList pictures = parser.positionalArguments();
  if (!pictures.isEmpty() && !pictures.first().isEmpty()) window.LoadPictureFile(pictures.first());
  return app.exec();
}
