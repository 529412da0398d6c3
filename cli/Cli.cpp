/*
 * Runs tarvel-cli by first removing every --lang option from the command line, switching the
 * interface language as each one is met. It then answers a lone help or version word, or hands the
 * remaining words to preview, lint or build according to the first word. The help is kept in its
 * Chinese source and translated each time CliHelp is called, so it follows the language the
 * options chose. A bad --lang ends the run with kExitUsage before any command is looked at.
 */
#include "cli/Cli.h"

#include <optional>

#include "cli/CliBuild.h"
#include "cli/CliLint.h"
#include "cli/CliPreview.h"
#include "messages/Language.h"
#include "messages/Translate.h"

namespace tarvel {

namespace {

// The help's Chinese source; it is shown through Translate("Cli", kHelp).
constexpr const char* kHelp = QT_TRANSLATE_NOOP("Cli", R"(用法：
  tarvel-cli build --skins-dir DIR [--picture FILE] [--name TEXT] [--folder NAME]
                   [--zoom PERCENT|fill] [--offset H,V|auto] [--shufrep 1|2] [--posbar flat|3d]
                   [--eq-sliders show|hide] [--complete] [--legible] [--wsz FILE] [--preview FILE.png]
  tarvel-cli preview SKIN_DIR_OR_WSZ --out FILE.png [--scale 1|2] [--shade]
                     [--focus main|equalizer|playlist]
  tarvel-cli lint SKIN_DIR_OR_WSZ
  tarvel-cli --help | --version
  每个命令前后都可以加 --lang zh|en 选择语言。

用一张图片生成 Winamp 经典皮肤，写入 DIR/NAME。皮肤先在隐藏文件夹
DIR/.tarvel-build-XXXXXX 里生成，完成后改名为 NAME；被中断的生成（SIGINT、SIGTERM、
SIGHUP）既不留下文件夹，也不留下压缩包。

  --skins-dir DIR        播放器的皮肤目录，必须已存在
  --picture FILE         BMP、JPEG、PNG、WebP、GIF（第一帧）或 TIFF 图片，宽度大于 277
                         像素、高度大于 346 像素；格式按文件内容识别，照片的 Exif 方向
                         会被应用（默认：内置的示例图片）
  --name TEXT            印在标题栏上的皮肤名称（默认：空）
  --folder NAME          皮肤的文件夹名称（默认：皮肤名称）：一级路径，并且在 Windows 上
                         也合法，所以不能是 CON、NUL、COM1..、LPT1..（带不带扩展名都不行），
                         不能含 < > : " | ? * 或控制字符，不能以点或空格结尾，必须是
                         UTF-8，最多 255 字节
  --zoom PERCENT|fill    截取之前把图片缩小到 PERCENT%（默认 100，原样 1:1）；fill 是
                         图片的宽或高刚好填满皮肤的缩放，也是最小的百分比（向上取整）；
                         超出 fill..100 的值会被拒绝并说明范围。缩小时每个像素都按面积
                         平均（在线性光中），JPEG 先在解码时缩小到 1/2、1/4 或 1/8
  --offset H,V|auto      从（缩放后的）图片的哪里截取 275 x 116 的主窗口（默认 0,0；分别在
                         0..图片宽度 - 277 和 0..图片高度 - 346 之内，所以最大 32767：
                         滚动条的 16 位范围，因此宽于 33044 或高于 33113 的图片会被拒绝）；
                         auto 选建议位置：按 lint 的对比度规则，在所选样式下最清晰的位置
                         （其次偏向有细节而不是平坦的地方）
  --shufrep 1|2          重复、随机播放按钮的样式（默认 1）
  --posbar flat|3d       平面或凹下的进度条（默认 flat）
  --eq-sliders show|hide 均衡器位图带不带拖放条（默认 show）
  --complete             另外写入 text.bmp（滚动歌名的字体）、pledit.txt（播放列表的
                         颜色）和 viscolor.txt（频谱的颜色），都从图片取色；没有 text.bmp
                         Audacious 不载入皮肤，没有这两个文本文件 qmmp 和 Webamp 用自己的
                         颜色。不加这个选项，文件夹里正好是十三张位图。
  --legible              清晰模式：仍由图片制作，但时间、歌名和播放列表放在深色（图片很浅
                         时是浅色）的显示框里，文字颜色在任何图片上都看得清；按钮符号、
                         字母和旋钮在浅色处变深、在深色处变浅，按下的按钮下陷，打开的开关
                         亮起彩色的灯
  --wsz FILE             另外把生成的皮肤写成 zip 压缩包（.wsz）FILE，里面正好是皮肤文件夹
                         里的文件；已有的普通文件 FILE 会被替换，FILE 处的文件夹、链接或
                         设备，或者图片本身，会被拒绝。压缩包写好后会检查；写不成时生成
                         失败，文件夹和压缩包都不留下。
  --preview FILE.png     另外用生成的皮肤画出播放器的三个窗口，存为 PNG 文件 FILE.png
                         （见 tarvel-cli preview --help）；写不成时皮肤保留，状态为 1。
  --lang zh|en           界面语言：zh 中文，en 英文（默认按环境的语言设置，英语环境用
                         英文，其他包括 C 和 POSIX 用中文）

成功时打印皮肤文件夹的路径，状态为 0。失败时把消息打印到标准错误，状态为 75（文件夹已存在
或名称为空）、76（皮肤目录不存在）、3（图片太小）、2（参数错误或图片无法读取）或 1（其他
失败）。失败的生成不留下任何东西。

lint 检查一个皮肤文件夹或 .wsz 文件（任何经典皮肤）是否看得清：播放器需要的文件，以及数字、
滚动歌名、播放列表文字、均衡器曲线、按钮、开关、标题栏按钮、快捷按钮栏、ON/AUTO、播放列表
按钮和旋钮的对比度。它打印一张表，所有下限都达到时状态为 0，有一项达不到时为 1，路径不是
可读的皮肤时为 2。
)");

// The command line without its --lang options, which may stand anywhere. Each is taken at
// once, so that a later mistake is reported in the language asked for. Nothing, after a
// message, when a --lang has no value or an unknown one.
std::optional<std::vector<std::string>> TakeLanguageOptions(const std::vector<std::string>& commandLine,
                                                            std::ostream& err) {
  std::vector<std::string> args;
  // The word after a bare --lang is consumed through ++i, so "--lang en" leaves neither word in
  // args, while every other word keeps its order.
  for (std::size_t i = 0; i < commandLine.size(); ++i) {
    const std::string& word = commandLine[i];
    std::optional<std::string> value;
    if (word == "--lang") {
      // A --lang as the very last word has no value; it is refused here rather than passed on to a
      // command that would not know it.
      if (i + 1 == commandLine.size()) {
        err << "tarvel-cli: " << Fill(Translate("Cli", "%1 后缺少值"), {"--lang"}) << '\n';
        return std::nullopt;
      }
      value = commandLine[++i];
    } else if (word.rfind("--lang=", 0) == 0) {
      // The value is everything after the seven characters of "--lang=", so "--lang=en" gives
      // "en".
      value = word.substr(7);
    } else {
      args.push_back(word);
      continue;
    }
    const std::optional<InterfaceLanguage> language = ParseLanguage(*value);
    if (!language) {
      err << "tarvel-cli: " << Fill(Translate("Cli", "--lang 的值只能是 zh 或 en：%1"), {*value}) << '\n';
      return std::nullopt;
    }
    // The language changes at once. So in "--lang en --lang xx" the second value's error is
    // already printed in English, and with two good values the later one wins.
    UseInterfaceLanguage(*language);
  }
  return args;
}

bool IsHelpRequest(const std::vector<std::string>& args) {
  // Only a lone word counts here; "build --help" goes on to the command, whose own parser notices
  // the help option.
  return args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help");
}

bool IsVersionRequest(const std::vector<std::string>& args) { return args.size() == 1 && args[0] == "--version"; }

int PrintHelp(std::ostream& out) {
  out << CliHelp();
  return kExitOk;
}

int PrintVersion(std::ostream& out) {
  // TARVEL_VERSION is a macro supplied at build time; nothing here checks it.
  out << "tarvel-cli " << TARVEL_VERSION << '\n';
  return kExitOk;
}

}  // namespace

// Translating at call time, not once at start-up, lets the help follow the language --lang has
// just chosen.
std::string CliHelp() { return Translate("Cli", kHelp); }

int RunCli(const std::vector<std::string>& commandLine, std::ostream& out, std::ostream& err) {
  const std::optional<std::vector<std::string>> args = TakeLanguageOptions(commandLine, err);
  // The message has already been written to err; kExitUsage is status 2.
  if (!args) return kExitUsage;
  if (IsHelpRequest(*args)) return PrintHelp(out);
  if (IsVersionRequest(*args)) return PrintVersion(out);
  // With no words left (tarvel-cli alone, or with only --lang options), the command is empty and
  // falls through to RunBuildCli, whose parser reports the missing build command as a usage error.
  const std::string command = args->empty() ? std::string() : args->front();
  if (command == "preview") return RunPreviewCli(*args, out, err);
  if (command == "lint") return RunLint(*args, out, err);
  // Anything else is taken as a build, whose parser names a missing or unknown command.
  return RunBuildCli(*args, out, err);
}

}  // namespace tarvel
