<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>关于Tarvel</source>
        <translation>About Tarvel</translation>
    </message>
    <message>
        <source>关于 Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>源代码中的 %1</source>
        <translation>%1 in the source code</translation>
    </message>
    <message>
        <source>Tarvel

版本：%1
功能：Winamp皮肤制作

许可证：Tarvel 是自由软件，按 GNU 通用公共许可证第 3 版或（由您选择）任何更新的版本（GPL-3.0-or-later）发布，您可以复制、修改和再发布它。它不提供任何担保。许可证全文见 %2，或 https://www.gnu.org/licenses/gpl-3.0.html。

致谢：
- Qt（LGPL-3.0），Tarvel 的窗口、图片解码和设置都靠它。
- FreeType 和 fontconfig，播放列表文字的绘制。
- 播放列表文字的抗锯齿覆盖率沿用 Skia 的解析扫描转换算法（BSD-3-Clause，版权所有 2006-2017 Google Inc. 和 Android 开源项目），使预览与 Webamp 在 Chromium 中的显示逐像素一致。
- 文泉驿字体，中文和西文的界面文字。
- Winamp、Webamp、Audacious 和 qmmp，经典皮肤格式和它们的皮肤显示方式。

所有第三方声明的全文见 %3。</source>
        <translation>Tarvel

Version: %1
Makes Winamp skins

Licence: Tarvel is free software, released under the GNU General Public License version 3 or (at your option) any later version (GPL-3.0-or-later); you may copy, modify and redistribute it. It comes with no warranty. The full licence is in %2, or at https://www.gnu.org/licenses/gpl-3.0.html.

Credits:
- Qt (LGPL-3.0), on which Tarvel&apos;s windows, picture decoding and settings rest.
- FreeType and fontconfig, which draw the playlist text.
- The anti-aliased coverage of the playlist text follows Skia&apos;s analytic scan converter (BSD-3-Clause, copyright 2006-2017 Google Inc. and The Android Open Source Project), so that the preview matches Webamp in Chromium pixel for pixel.
- The WenQuanYi fonts, for the Chinese and Latin interface text.
- Winamp, Webamp, Audacious and qmmp, for the classic skin format and how they show skins.

The full text of every third-party notice is in %3.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>未知选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 后缺少值</source>
        <translation>missing value after %1</translation>
    </message>
    <message>
        <source>%1 不带值</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>多余的参数 %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>需要命令 &quot;build&quot;</source>
        <translation>expected the command &quot;build&quot;</translation>
    </message>
    <message>
        <source>--shufrep 的值只能是 1 或 2</source>
        <translation>--shufrep takes 1 or 2</translation>
    </message>
    <message>
        <source>--posbar 的值只能是 flat 或 3d</source>
        <translation>--posbar takes flat or 3d</translation>
    </message>
    <message>
        <source>--eq-sliders 的值只能是 show 或 hide</source>
        <translation>--eq-sliders takes show or hide</translation>
    </message>
    <message>
        <source>--wsz 需要一个文件名</source>
        <translation>--wsz takes a file name</translation>
    </message>
    <message>
        <source>--preview 需要一个文件名</source>
        <translation>--preview takes a file name</translation>
    </message>
    <message>
        <source>缺少 --skins-dir</source>
        <translation>--skins-dir is required</translation>
    </message>
    <message>
        <source>--lang 的值只能是 zh 或 en：%1</source>
        <translation>--lang takes zh or en: %1</translation>
    </message>
    <message>
        <source>图片尺寸超出可裁剪的范围</source>
        <translation>the picture is larger than the offsets can reach</translation>
    </message>
    <message>
        <source>--offset %1,%2 超出了这张图片的范围 0..%3,0..%4</source>
        <translation>--offset %1,%2 is outside 0..%3,0..%4 for this picture</translation>
    </message>
    <message>
        <source>用法：
  tarvel-cli lint SKIN_DIR_OR_WSZ

检查一个经典皮肤（文件夹或 .wsz 文件，由 Tarvel 制作或手工制作）能否像播放器那样读取并看清：
播放器需要的文件及其尺寸，以及数字、滚动歌名字体、播放列表文字、均衡器曲线和播放按钮符号的
对比度（WCAG 比值）。打印这些数值的表。

文字和数字达到 4.5:1、符号达到 3:1、正在播放的条目与其他条目分得开时，状态为 0；有一项
达不到时为 1；路径不是可读的皮肤或参数错误时为 2。
</source>
        <translation>Usage:
  tarvel-cli lint SKIN_DIR_OR_WSZ

Checks whether a classic skin, a folder or a .wsz file made by Tarvel or by hand, can be read
as players read it: the files players need and their sizes, and the contrast (WCAG ratio) of
its digits, song-title font, playlist text, equalizer curve and transport-button symbols.
Prints a table of the figures.

The status is 0 when text and digits reach 4.5:1, symbols 3:1 and the playing entry stands
apart from the others, 1 when one of these floors does not hold, 2 when the path is not a
readable skin or the arguments are wrong.
</translation>
    </message>
    <message>
        <source>lint 需要一个皮肤文件夹或 .wsz 文件</source>
        <translation>lint takes one skin folder or .wsz file</translation>
    </message>
    <message>
        <source>--out 需要一个文件名</source>
        <translation>--out takes a file name</translation>
    </message>
    <message>
        <source>--focus 的值只能是 main、equalizer 或 playlist</source>
        <translation>--focus takes main, equalizer or playlist</translation>
    </message>
    <message>
        <source>--scale 的值只能是 1 或 2</source>
        <translation>--scale takes 1 or 2</translation>
    </message>
    <message>
        <source>需要一个皮肤文件夹或 .wsz 压缩包</source>
        <translation>a skin folder or .wsz archive is required</translation>
    </message>
    <message>
        <source>缺少 --out</source>
        <translation>--out is required</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>用法：
  tarvel-cli preview SKIN_DIR_OR_WSZ --out FILE.png [--scale 1|2] [--shade]
                     [--focus main|equalizer|playlist]

从文件夹或 .wsz 压缩包中的皮肤画出经典播放器的主窗口、均衡器和播放列表编辑器，像播放器
那样上下排列，存为 PNG 图片。皮肤缺少的位图用 Tarvel 的灰色替代位图画出，就像播放器用
默认皮肤补上缺少的文件。

  --out FILE.png   要写入的图片（已存在的普通文件会被替换；不写入链接、管道、
                   皮肤本身或皮肤文件夹里面）
  --scale 1|2      每个像素画一次或放大一倍（默认 1）
  --shade          三个窗口都画成收起（shade）模式
  --focus WINDOW   标题栏画成活动状态的窗口（默认 main）

图片写好时状态为 0，参数错误或皮肤无法读取时为 2，图片写不成时为 1。
</source>
        <translation>Usage:
  tarvel-cli preview SKIN_DIR_OR_WSZ --out FILE.png [--scale 1|2] [--shade]
                     [--focus main|equalizer|playlist]

Draws the classic player&apos;s main window, equalizer and playlist editor, stacked as the
players show them, from the skin in a folder or .wsz archive, and writes the picture as PNG.
Sheets the skin lacks are drawn from Tarvel&apos;s grey stand-in sheets, as players fill
missing files from their default skin.

  --out FILE.png   the picture to write (an existing regular file is replaced; never
                   written through a link, into a FIFO, over the skin or into its folder)
  --scale 1|2      every pixel once or doubled (default 1)
  --shade          the three windows in shade mode
  --focus WINDOW   the window drawn with its active title bar (default main)

The status is 0 when the picture is written, 2 for bad arguments or a skin that cannot be
read, 1 when the picture cannot be written.
</translation>
    </message>
    <message>
        <source>用法：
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
                         不能含 &lt; &gt; : &quot; | ? * 或控制字符，不能以点或空格结尾，必须是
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
</source>
        <translation>Usage:
  tarvel-cli build --skins-dir DIR [--picture FILE] [--name TEXT] [--folder NAME]
                   [--zoom PERCENT|fill] [--offset H,V|auto] [--shufrep 1|2] [--posbar flat|3d]
                   [--eq-sliders show|hide] [--complete] [--legible] [--wsz FILE] [--preview FILE.png]
  tarvel-cli preview SKIN_DIR_OR_WSZ --out FILE.png [--scale 1|2] [--shade]
                     [--focus main|equalizer|playlist]
  tarvel-cli lint SKIN_DIR_OR_WSZ
  tarvel-cli --help | --version
  Any command takes --lang zh|en to choose the language.

Builds a classic Winamp skin from one picture into DIR/NAME. The skin is composed in a
hidden folder DIR/.tarvel-build-XXXXXX and renamed to NAME when complete; an interrupted
build (SIGINT, SIGTERM, SIGHUP) leaves neither folder nor archive.

  --skins-dir DIR        the player&apos;s skins folder; it must exist
  --picture FILE         a BMP, JPEG, PNG, WebP, GIF (first frame) or TIFF picture,
                         wider than 277 and taller than 346 pixels; the format is told
                         by the content, and a photo&apos;s Exif orientation is applied
                         (default: the built-in sample picture)
  --name TEXT            the skin name embossed into the title bars (default: empty)
  --folder NAME          the skin&apos;s folder name (default: the name): one path component
                         that is also valid on Windows, so no CON, NUL, COM1.., LPT1..
                         (with or without extension), none of &lt; &gt; : &quot; | ? * or control
                         characters, no trailing dot or space, UTF-8, at most 255 bytes
  --zoom PERCENT|fill    zoom the picture out to PERCENT % before the skin is cut (default
                         100, 1:1); fill is the zoom at which the picture&apos;s width or height
                         just fills the skin, also the lowest percentage (rounded up); values
                         outside fill..100 are refused with the range. Every pixel counts in
                         the averaging (in linear light); a JPEG is first reduced to 1/2,
                         1/4 or 1/8 while it is decoded
  --offset H,V|auto      where the 275 x 116 main window is cut from the (zoomed) picture
                         (default 0,0; each within 0..picture size - 277 / - 346,
                         so at most 32767: the scroll bars&apos; 16-bit range, which is why
                         pictures wider than 33044 or taller than 33113 are refused);
                         auto picks the suggested placement: the most readable one in the
                         chosen style by lint&apos;s contrast rules (then more detail rather
                         than flat areas)
  --shufrep 1|2          shuffle/repeat button style (default 1)
  --posbar flat|3d       flat or sunken position-bar groove (default flat)
  --eq-sliders show|hide equalizer sheet with or without slider sprites (default show)
  --complete             also write text.bmp (the scrolling-title font), pledit.txt
                         (playlist colours) and viscolor.txt (visualiser colours), all
                         taken from the picture; Audacious loads no skin without text.bmp,
                         and qmmp and Webamp use their own colours without the two text
                         files. Without it the folder holds exactly the thirteen sheets.
  --legible              the legible style: still made from the picture, but the time, title
                         and playlist sit on dark (or, on a very light picture, light) panels
                         with text colours chosen to stay readable on any picture; button
                         symbols, letters and knobs turn dark on light parts and light on
                         dark ones, pressed buttons sink, lit toggles show a coloured lamp
  --wsz FILE             also write the finished skin as a zip archive (.wsz) to FILE,
                         holding exactly the files of the skin folder; an existing regular
                         FILE is replaced, while a folder, link or device at FILE, or the
                         picture itself, is refused. The archive is checked after writing;
                         if it cannot be written the build fails and leaves neither folder
                         nor archive.
  --preview FILE.png     also draw the player&apos;s three windows with the finished skin and
                         write them as PNG to FILE.png (see tarvel-cli preview --help); if
                         it cannot be written the skin stays and the status is 1.
  --lang zh|en           the language of messages and help: zh Chinese, en English
                         (default from the locale: English for an English locale,
                         Chinese for the rest, C and POSIX included)

On success the skin folder&apos;s path is printed and the status is 0. On failure the message is
printed to standard error and the status is 75 (the folder exists or the name is empty),
76 (the skins folder does not exist), 3 (the picture is too small), 2 (bad arguments or an
unreadable picture) or 1 (any other failure). Nothing is left behind by a failed build.

lint measures whether a skin folder or .wsz file (any classic skin) can be read: the files
players need and the contrast of its digits, song title, playlist text, equalizer curve,
buttons, toggles, title-bar buttons, clutter bar, ON/AUTO, playlist buttons and knobs. It
prints a table and exits 0 when every floor holds, 1 when one does not, 2 when the path is not
a readable skin.
</translation>
    </message>
    <message>
        <source>--zoom 的值是 1 到 100 的百分比或 fill：%1</source>
        <translation>--zoom takes a percentage from 1 to 100 or fill: %1</translation>
    </message>
    <message>
        <source>--offset 的值是 H,V（两个整数）或 auto：%1</source>
        <translation>--offset takes H,V (two integers) or auto: %1</translation>
    </message>
    <message>
        <source>--zoom %1 超出了这张图片的范围 %2..100（%2 即 fill，图片刚好填满皮肤）</source>
        <translation>--zoom %1 is outside %2..100 for this picture (%2 is fill, where the picture just fills the skin)</translation>
    </message>
    <message>
        <source>%1 的值不是有效的 UTF-8 文本：%2</source>
        <translation>the value of %1 is not valid UTF-8 text: %2</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>您调入的图片太小，图片尺寸必须大于277*346像素！</source>
        <translation>The picture you loaded is too small: it must be wider than 277 and taller than 346 pixels.</translation>
    </message>
    <message>
        <source>请先定位播放器的皮肤目录！</source>
        <translation>Please choose the player&apos;s skins folder first.</translation>
    </message>
    <message>
        <source>请输入皮肤名称！</source>
        <translation>Please enter a skin name.</translation>
    </message>
    <message>
        <source>保存皮肤成功！</source>
        <translation>The skin has been saved.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>内存不足，皮肤没有生成。</source>
        <translation>Out of memory; the skin was not built.</translation>
    </message>
    <message>
        <source>无法读取图片文件 &quot;%1&quot;：%2</source>
        <translation>Cannot read the picture file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>图片 &quot;%1&quot; 只有%2*%3像素。</source>
        <translation>The picture &quot;%1&quot; is only %2*%3 pixels. </translation>
    </message>
    <message>
        <source>已经有一个名为&quot;%1&quot; 的皮肤存在！</source>
        <translation>A skin named &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>皮肤文件夹名称&quot;%1&quot;无效：%2！</source>
        <translation>The skin folder name &quot;%1&quot; is not valid: %2.</translation>
    </message>
    <message>
        <source>无法在&quot;%1&quot;中创建或写入皮肤：%2。皮肤没有生成。</source>
        <translation>Cannot create or write the skin in &quot;%1&quot;: %2. The skin was not built.</translation>
    </message>
    <message>
        <source>无法写入皮肤包&quot;%1&quot;：%2。皮肤没有生成。</source>
        <translation>Cannot write the skin archive &quot;%1&quot;: %2. The skin was not built.</translation>
    </message>
    <message>
        <source>生成皮肤时发生意外错误：%1。皮肤没有生成。</source>
        <translation>An unexpected error occurred while building the skin: %1. The skin was not built.</translation>
    </message>
    <message>
        <source>皮肤包不能放在皮肤文件夹里面</source>
        <translation>the archive cannot be placed inside the skin folder</translation>
    </message>
    <message>
        <source>已经有一个名为&quot;%1&quot;的皮肤，与&quot;%2&quot;只是大小写不同：在 Windows 和 macOS 上它们是同一个文件夹。皮肤没有生成。</source>
        <translation>A skin named &quot;%1&quot; already exists; it differs from &quot;%2&quot; only in case, and on Windows and macOS they are one folder. The skin was not made.</translation>
    </message>
</context>
<context>
    <name>FolderName</name>
    <message>
        <source>名称不能包含路径分隔符或盘符，也不能是&quot;.&quot;或&quot;..&quot;</source>
        <translation>the name must not contain a path separator or drive letter, nor be &quot;.&quot; or &quot;..&quot;</translation>
    </message>
    <message>
        <source>名称不能是Windows保留的设备名（CON、PRN、AUX、NUL、COM1至COM9、LPT1至LPT9，带或不带扩展名）</source>
        <translation>the name must not be a device name reserved by Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with or without an extension)</translation>
    </message>
    <message>
        <source>名称不能包含字符 &lt; &gt; : &quot; | ? *</source>
        <translation>the name must not contain the characters &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <source>名称不能包含控制字符（如换行或制表符）</source>
        <translation>the name must not contain control characters (such as a line break or a tab)</translation>
    </message>
    <message>
        <source>名称不能以点或空格结尾</source>
        <translation>the name must not end with a dot or a space</translation>
    </message>
    <message>
        <source>名称不是有效的UTF-8文本</source>
        <translation>the name is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>名称不能超过255字节</source>
        <translation>the name must not be longer than 255 bytes</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>错误反馈</source>
        <translation>Bug report</translation>
    </message>
</context>
<context>
    <name>LocatorWindow</name>
    <message>
        <source>定位Skins目录</source>
        <translation>Locate Skins folder</translation>
    </message>
    <message>
        <source>找到的播放器皮肤目录（单击即选用）：</source>
        <translation>Players&apos; skins folders found (click to choose):</translation>
    </message>
    <message>
        <source>皮肤目录的路径（可输入，按回车选用）：</source>
        <translation>Skins folder path (type it, Enter chooses):</translation>
    </message>
    <message>
        <source>例如 ~/.local/share/audacious/Skins</source>
        <translation>for example ~/.local/share/audacious/Skins</translation>
    </message>
    <message>
        <source>（选用时创建）</source>
        <translation> (created when chosen)</translation>
    </message>
    <message>
        <source>没有找到 Audacious、qmmp 或 Wine 里的 Winamp</source>
        <translation>No Audacious, qmmp or Winamp under Wine found</translation>
    </message>
    <message>
        <source>没有这个文件夹：%1</source>
        <translation>No such folder: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <source>不是可以打开的文件夹：%1</source>
        <translation>Not a folder that can be opened: %1</translation>
    </message>
    <message>
        <source>尚未选择皮肤目录。</source>
        <translation>No skins folder chosen yet.</translation>
    </message>
    <message>
        <source>已选用：%1</source>
        <translation>Chosen: %1</translation>
    </message>
    <message>
        <source>（这个目录不能写入）</source>
        <translation> (this folder is not writable)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>用法：tarvel [--lang zh|en] [PICTURE]

用一张图片制作 Winamp 经典皮肤。

  PICTURE        启动时调入的图片（BMP、JPEG、PNG、WebP、GIF 或 TIFF）
  --lang zh|en   界面语言：zh 中文，en 英文（默认按设置 interface/language，
                 再按环境的语言设置：英语环境用英文，其他用中文）
  -h, --help     显示这段说明
  --version      显示版本
</source>
        <translation>Usage: tarvel [--lang zh|en] [PICTURE]

Makes a classic Winamp skin from one picture.

  PICTURE        a picture to load at start-up (BMP, JPEG, PNG, WebP, GIF or TIFF)
  --lang zh|en   the interface language: zh Chinese, en English (default: the
                 setting interface/language, then the locale: English for an
                 English locale, Chinese for the rest)
  -h, --help     show this text
  --version      show the version
</translation>
    </message>
    <message>
        <source>只能给出一张图片</source>
        <translation>only one picture can be given</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>皮肤名称：</source>
        <translation>Skin name:</translation>
    </message>
    <message>
        <source>印在标题栏上的皮肤名称；按回车生成皮肤</source>
        <translation>The skin name embossed on the title bars; Enter builds the skin</translation>
    </message>
    <message>
        <source>皮肤目录下为这个皮肤新建的文件夹；改过后不再跟着皮肤名称变，清空后又跟着变；按回车生成皮肤</source>
        <translation>The new folder for this skin in the skins folder; it follows the skin name until you edit it, and again when you clear it; Enter builds the skin</translation>
    </message>
    <message>
        <source>重复、随机播放按钮：方形按钮带指示灯，打开时灯亮</source>
        <translation>Repeat and shuffle buttons: square buttons with a lamp that lights when on</translation>
    </message>
    <message>
        <source>重复、随机播放按钮：圆角按钮不带指示灯，打开时整个按钮发亮</source>
        <translation>Repeat and shuffle buttons: rounded buttons without a lamp; the whole button lights when on</translation>
    </message>
    <message>
        <source>进度条样式：</source>
        <translation>Seek bar:</translation>
    </message>
    <message>
        <source>平面进度条</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>播放进度条画成平的长条</source>
        <translation>The seek bar is drawn as a flat strip</translation>
    </message>
    <message>
        <source>立体进度条</source>
        <translation>Sunken</translation>
    </message>
    <message>
        <source>播放进度条画成凹下去的槽，带立体边</source>
        <translation>The seek bar is drawn as a sunken groove with a bevelled edge</translation>
    </message>
    <message>
        <source>均衡器拖放条：</source>
        <translation>EQ sliders:</translation>
    </message>
    <message>
        <source>显  示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>均衡器窗口画出各频段的拖放条</source>
        <translation>The equalizer window draws a slider for each band</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>均衡器窗口不画拖放条，只留图片</source>
        <translation>The equalizer window draws no sliders, only the picture</translation>
    </message>
    <message>
        <source>皮肤目录：</source>
        <translation>Skins:</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>打开“定位Skins目录”窗口</source>
        <translation>Open the &quot;Locate Skins folder&quot; window</translation>
    </message>
    <message>
        <source>完整皮肤（含 text.bmp 等，Audacious/qmmp/Webamp 需要）</source>
        <translation>Complete skin (with text.bmp and more; Audacious, qmmp and Webamp need it)</translation>
    </message>
    <message>
        <source>除 13 张位图外，再写入 text.bmp（文字和数字的字体）、pledit.txt（播放列表的颜色）和 viscolor.txt（频谱的颜色）。Audacious 没有 text.bmp 就不载入皮肤。</source>
        <translation>Besides the 13 bitmaps, also writes text.bmp (the font of text and numbers), pledit.txt (the playlist colours) and viscolor.txt (the visualiser colours). Audacious loads no skin without text.bmp.</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>在文件管理器中打开生成的皮肤文件夹</source>
        <translation>Open the built skin folder in the file manager</translation>
    </message>
    <message>
        <source>（不存在）</source>
        <translation> (does not exist)</translation>
    </message>
    <message>
        <source>未选择（上次的目录 %1 已不存在）</source>
        <translation>None chosen (the last one, %1, no longer exists)</translation>
    </message>
    <message>
        <source>未选择，请点“选择…”或菜单“定位Skins目录”</source>
        <translation>None chosen; click &quot;Choose…&quot; or the menu item &quot;Locate Skins folder&quot;</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>没有可用的图片数据</source>
        <translation>no usable picture data</translation>
    </message>
    <message>
        <source>图片尺寸超出滚动条的范围</source>
        <translation>the picture is larger than the scroll bars can reach</translation>
    </message>
    <message>
        <source>剪贴板或拖放的图片</source>
        <translation>the pasted or dropped picture</translation>
    </message>
    <message>
        <source>剪贴板中没有图片，也没有图片文件。</source>
        <translation>The clipboard holds neither a picture nor a picture file.</translation>
    </message>
    <message>
        <source>无法打开文件夹 &quot;%1&quot;。</source>
        <translation>Cannot open the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>皮肤目录 &quot;%1&quot; 已不存在，皮肤没有生成。请重新定位皮肤目录。</source>
        <translation>The skins folder &quot;%1&quot; no longer exists; the skin was not built. Please choose the skins folder again.</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>Tarvel 使用指南</source>
        <translation>Tarvel user guide</translation>
    </message>
    <message>
        <source>Tarvel 主页：%1</source>
        <translation>Tarvel home page: %1</translation>
    </message>
    <message>
        <source>找不到使用指南：它应在程序旁的 guide/index.html，或安装在 share/tarvel/guide/index.html。</source>
        <translation>The user guide cannot be found: it belongs beside the program in guide/index.html, or installed in share/tarvel/guide/index.html.</translation>
    </message>
    <message>
        <source>定位Skins目录</source>
        <translation>Locate Skins folder</translation>
    </message>
    <message>
        <source>调入图片</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>生成皮肤</source>
        <translation>Build skin</translation>
    </message>
    <message>
        <source>快速帮助</source>
        <translation>Quick help</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>作者主页</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>服务邮箱</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>图片 (*.bmp;*.jpg;*.jpeg;*.png;*.webp;*.gif;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.png;*.webp;*.gif;*.tif;*.tiff;*.BMP;*.JPG;*.JPEG;*.PNG;*.WEBP;*.GIF;*.TIF;*.TIFF</source>
        <translation>Pictures (*.bmp;*.jpg;*.jpeg;*.png;*.webp;*.gif;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.png;*.webp;*.gif;*.tif;*.tiff;*.BMP;*.JPG;*.JPEG;*.PNG;*.WEBP;*.GIF;*.TIF;*.TIFF</translation>
    </message>
    <message>
        <source>清晰模式</source>
        <translation>Legible</translation>
    </message>
    <message>
        <source>清晰模式：时间、歌名和播放列表放在从图片取色的纯色显示框里，文字、按钮和开关灯自动加深或提亮，用浅色或花哨的图片做出的皮肤也看得清楚。</source>
        <translation>Legible style: the time, song title and playlist sit on plain panels coloured from the picture, and text, buttons and lamps darken or lighten by themselves, so skins made from light or busy pictures read clearly too.</translation>
    </message>
    <message>
        <source>拖动图片、滚动滚轮或按方向键、PageUp/PageDown、Home/End 调整图片的位置</source>
        <translation>Place the picture by dragging it, with the mouse wheel, or with the arrow keys, PageUp/PageDown and Home/End</translation>
    </message>
    <message>
        <source>文件夹名称中 Windows 不允许的字符已替换</source>
        <translation>Characters Windows refuses were replaced</translation>
    </message>
    <message>
        <source>导出 .wsz…</source>
        <translation>Export .wsz…</translation>
    </message>
    <message>
        <source>最近的图片</source>
        <translation>Recent pictures</translation>
    </message>
    <message>
        <source>再次调入最近用过的图片</source>
        <translation>Load a recently used picture again</translation>
    </message>
    <message>
        <source>Audacious 皮肤目录下的文件夹名称：</source>
        <translation>Folder in Audacious&apos;s skins folder:</translation>
    </message>
    <message>
        <source>qmmp 皮肤目录下的文件夹名称：</source>
        <translation>Folder in qmmp&apos;s skins folder:</translation>
    </message>
    <message>
        <source>Winamp 皮肤目录下的文件夹名称：</source>
        <translation>Folder in Winamp&apos;s skins folder:</translation>
    </message>
    <message>
        <source>皮肤目录下的文件夹名称：</source>
        <translation>Folder in the skins folder:</translation>
    </message>
    <message>
        <source>在 Audacious 中：设置 → 外观，界面选“Winamp 经典界面”，再在皮肤列表中选择“%1”。</source>
        <translation>In Audacious: Settings → Appearance, choose the Winamp Classic Interface, then &quot;%1&quot; in the skin list.</translation>
    </message>
    <message>
        <source>在 qmmp 中：设置 → 外观，界面选“简约”（经典界面），再在皮肤列表中选择“%1”。</source>
        <translation>In qmmp: Settings → Appearance, choose the Simple (classic) interface, then &quot;%1&quot; in the skin list.</translation>
    </message>
    <message>
        <source>在 Winamp 中：选项 → 皮肤（Alt+S），选择“%1”。</source>
        <translation>In Winamp: Options → Skins (Alt+S), choose &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>在 Webamp（webamp.org）中：点“导出 .wsz…”，再把 .wsz 文件拖到播放器上。</source>
        <translation>In Webamp (webamp.org): click &quot;Export .wsz…&quot;, then drop the .wsz file on the player.</translation>
    </message>
    <message>
        <source>Winamp 皮肤 (*.wsz)</source>
        <translation>Winamp skins (*.wsz)</translation>
    </message>
    <message>
        <source>已导出 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>无法替换 &quot;%1&quot;：%2</source>
        <translation>Cannot replace &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>皮肤目录中已经有“%1”。要替换它，还是保留两者（新皮肤放进“%2”）？</source>
        <translation>The skins folder already holds &quot;%1&quot;. Replace it, or keep both (the new skin going into &quot;%2&quot;)?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>替换后，原来的“%1”中的文件都会被删除。确定要替换吗？</source>
        <translation>Replacing deletes every file of the present &quot;%1&quot;. Replace it?</translation>
    </message>
    <message>
        <source>“%1”不是皮肤文件夹，不能替换。</source>
        <translation>&quot;%1&quot; is not a skin folder and cannot be replaced.</translation>
    </message>
    <message>
        <source>把生成的皮肤存成一个 .wsz 文件，可以拖进 Webamp，或分享给别人（Ctrl+E）</source>
        <translation>Save the built skin as one .wsz file, to drop on Webamp or to share (Ctrl+E)</translation>
    </message>
    <message>
        <source>重复/随机按钮样式：</source>
        <translation>Shuffle/repeat:</translation>
    </message>
    <message>
        <source>方形带灯</source>
        <translation>With lamp</translation>
    </message>
    <message>
        <source>圆角发亮</source>
        <translation>Glowing</translation>
    </message>
    <message>
        <source>安装者没有配置主页地址</source>
        <translation>No home page address has been configured by the installer</translation>
    </message>
    <message>
        <source>安装者没有配置服务邮箱地址</source>
        <translation>No mail address has been configured by the installer</translation>
    </message>
    <message>
        <source>快速帮助：

一，先选定皮肤目录：点“定位Skins目录”，单击找到的播放器目录，或输入路径。Audacious 的皮肤目录是 ~/.local/share/audacious/Skins，qmmp 的是 ~/.qmmp/skins（或 ~/.local/share/qmmp/skins），Winamp 的是它安装目录下的 Skins 目录（用 Wine 时通常是 ~/.wine/drive_c/Program Files/Winamp/Skins）。选定的目录显示在主窗口下方。

二，点“调入图片”调入用于制作皮肤的图片，也可以把图片文件拖放到窗口上，或按 Ctrl+V 粘贴；支持BMP、JPEG、PNG、WebP、GIF和TIFF格式的图片，图片尺寸必须大于277*346像素。

三，用图片框的滚动条（或在图片上拖动、滚动滚轮、按方向键、PageUp/PageDown、Home/End）调整图片的位置。大照片可以缩小：用图片框旁的缩放按钮，或按住 Ctrl 滚动滚轮、按 Ctrl+加号/减号（Ctrl+0 回到原大），“适合”让整张图片刚好填满皮肤。预览窗口的“建议位置”替您找最清晰的位置。

四，点“预览”查看效果。

五，输入皮肤名称，点“生成皮肤”或在名称框中按回车生成皮肤。文件夹名称跟着皮肤名称变，直到您自己改了它；清空它又会跟着变。Audacious、qmmp 和 Webamp 需要完整皮肤，请保留“完整皮肤”的勾选。

六，在播放器中选用生成的皮肤：Winamp 在它的皮肤列表中选择；Audacious 在设置的“外观”页选用 Winamp 经典界面，再在皮肤列表中选择；qmmp 在设置的“外观”页选择。

快捷键：Ctrl+O 调入图片，Ctrl+B 或 Ctrl+回车 生成皮肤，Ctrl+E 导出 .wsz，Ctrl+C 复制预览图，F1 显示或关闭快速帮助，Ctrl+Q 退出。
</source>
        <translation>Quick help:

1. First choose the skins folder: click &quot;Locate Skins folder&quot;, then click a player&apos;s folder found there, or type a path. Audacious keeps its skins in ~/.local/share/audacious/Skins, qmmp in ~/.qmmp/skins (or ~/.local/share/qmmp/skins), Winamp in the Skins folder of its install folder (under Wine usually ~/.wine/drive_c/Program Files/Winamp/Skins). The chosen folder is shown at the bottom of the main window.

2. Click &quot;Load picture&quot; to load the picture for the skin; you can also drop a picture file on the window or paste one with Ctrl+V. BMP, JPEG, PNG, WebP, GIF and TIFF pictures are read; a picture must be wider than 277 and taller than 346 pixels.

3. Place the picture with the frame&apos;s scroll bars (or drag it, turn the mouse wheel, press the arrow keys, PageUp/PageDown, Home/End). A large photo can be made smaller: with the zoom buttons beside the frame, or Ctrl with the mouse wheel, or Ctrl+plus/minus (Ctrl+0 goes back to full size); &quot;Fill&quot; fits the whole picture to the skin. &quot;Suggest placement&quot; in the preview window finds the most readable place for you.

4. Click &quot;Preview&quot; to see the result.

5. Enter a skin name and click &quot;Build skin&quot;, or press Enter in a name box. The folder name follows the skin name until you edit it; clearing it makes it follow again. Audacious, qmmp and Webamp need complete skins, so keep &quot;Complete skin&quot; ticked.

6. Choose the new skin in the player: in Winamp from its skin list; in Audacious on the &quot;Appearance&quot; page of the settings choose the Winamp Classic Interface, then the skin from the list; in qmmp on the &quot;Appearance&quot; page of the settings.

Keys: Ctrl+O loads a picture, Ctrl+B or Ctrl+Enter builds the skin, Ctrl+E exports a .wsz, Ctrl+C copies the preview picture, F1 shows or hides the quick help, Ctrl+Q quits.
</translation>
    </message>
    <message>
        <source>先调入图片（Ctrl+O，或把图片拖到窗口上），放好位置，输入名称，再按 Ctrl+B 生成皮肤。</source>
        <translation>Load a picture (Ctrl+O, or drop one on the window), place it, name the skin, then press Ctrl+B to build it.</translation>
    </message>
    <message>
        <source>新皮肤</source>
        <translation>the new skin</translation>
    </message>
    <message>
        <source>还没有可复制的预览图：先点“预览”。</source>
        <translation>Nothing to copy yet: click &quot;Preview&quot; first.</translation>
    </message>
    <message>
        <source>已把预览图（%1 × %2 像素）复制到剪贴板。</source>
        <translation>Copied the preview (%1 × %2 pixels) to the clipboard.</translation>
    </message>
    <message>
        <source>%1（只找到 %2 的皮肤目录，已选定它）</source>
        <translation>%1 (the only player skins folder found, %2&apos;s, so it is chosen)</translation>
    </message>
    <message>
        <source>正在读取图片 %1…</source>
        <translation>Reading the picture %1…</translation>
    </message>
    <message>
        <source>已调入图片 %1（%2 × %3 像素）</source>
        <translation>Loaded the picture %1 (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>没有调入图片 %1。</source>
        <translation>The picture %1 was not loaded.</translation>
    </message>
    <message>
        <source>皮肤没有生成。</source>
        <translation>The skin was not built.</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>是一个符号链接，不会经由它写入</source>
        <translation>is a symbolic link; nothing is written through it</translation>
    </message>
    <message>
        <source>是一个文件夹，不是文件</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>不是普通文件（管道、设备或套接字）</source>
        <translation>is not a regular file (a FIFO, device or socket)</translation>
    </message>
    <message>
        <source>是这次读取的文件，不会被替换</source>
        <translation>is a file this run reads; it is not replaced</translation>
    </message>
    <message>
        <source>在这次读取的皮肤里面</source>
        <translation>lies inside the skin this run reads</translation>
    </message>
    <message>
        <source>这次运行的另一个输出文件也是它</source>
        <translation>is also another output of this run</translation>
    </message>
    <message>
        <source>在正在生成的皮肤文件夹里面</source>
        <translation>lies inside the skin folder being made</translation>
    </message>
    <message>
        <source>不是文件名</source>
        <translation>is not a file name</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>文件已截断或已损坏（%1）</source>
        <translation>the file is truncated or damaged (%1)</translation>
    </message>
    <message>
        <source>图片尺寸为零</source>
        <translation>the picture has no pixels</translation>
    </message>
    <message>
        <source>图片尺寸过大（%1 x %2）</source>
        <translation>the picture is too large (%1 x %2)</translation>
    </message>
    <message>
        <source>文件已截断</source>
        <translation>the file is truncated</translation>
    </message>
    <message>
        <source>不支持的BMP文件头</source>
        <translation>unsupported BMP header</translation>
    </message>
    <message>
        <source>不支持的BMP位深度 %1</source>
        <translation>unsupported BMP bit depth %1</translation>
    </message>
    <message>
        <source>不支持的BMP压缩方式</source>
        <translation>unsupported BMP compression</translation>
    </message>
    <message>
        <source>文件已截断或已损坏（压缩数据没有画满图片）</source>
        <translation>the file is truncated or damaged (the compressed data does not fill the picture)</translation>
    </message>
    <message>
        <source>文件为空</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>不是支持的图片格式（BMP、JPEG、PNG、WebP、GIF、TIFF）</source>
        <translation>not a supported picture format (BMP, JPEG, PNG, WebP, GIF, TIFF)</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>无法打开文件（%1）</source>
        <translation>cannot open the file (%1)</translation>
    </message>
    <message>
        <source>文件已损坏（GIF的第一帧不到画面的一半）</source>
        <translation>the file is damaged (the GIF&apos;s first frame covers less than half of the picture)</translation>
    </message>
    <message>
        <source>文件已截断或已损坏（GIF没有完整的第一帧）</source>
        <translation>the file is truncated or damaged (the GIF has no complete first frame)</translation>
    </message>
    <message>
        <source>文件已截断或已损坏（%1 字节容不下文件头声明的 %2 x %3 像素）</source>
        <translation>the file is truncated or damaged (%1 bytes cannot hold the %2 x %3 pixels its header declares)</translation>
    </message>
    <message>
        <source>文件已损坏（渐进式JPEG的扫描超过 %1 次）</source>
        <translation>the file is damaged (the progressive JPEG has more than %1 scans)</translation>
    </message>
    <message>
        <source>文件已损坏（渐进式JPEG的扫描次数与图片尺寸不相称）</source>
        <translation>the file is damaged (the progressive JPEG has far more scans than a picture of its size needs)</translation>
    </message>
</context>
<context>
    <name>PictureReading</name>
    <message>
        <source>正在读取图片 %1…</source>
        <translation>Reading the picture %1…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>读取图片</source>
        <translation>Reading a picture</translation>
    </message>
</context>
<context>
    <name>PictureZoom</name>
    <message>
        <source>缩小（Ctrl+减号，或按住 Ctrl 滚动滚轮）</source>
        <translation>Zoom out (Ctrl+minus, or Ctrl with the mouse wheel)</translation>
    </message>
    <message>
        <source>图片的缩放比例；皮肤从缩放后的图片截取</source>
        <translation>The picture&apos;s zoom; the skin is cut from the zoomed picture</translation>
    </message>
    <message>
        <source>放大，最大 100%（Ctrl+加号；Ctrl+0 回到 100%）</source>
        <translation>Zoom in, up to 100% (Ctrl+plus; Ctrl+0 returns to 100%)</translation>
    </message>
    <message>
        <source>适合</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>缩放到图片刚好填满皮肤</source>
        <translation>Zoom so that the picture just fills the skin</translation>
    </message>
</context>
<context>
    <name>PlayerPreviewWindow</name>
    <message>
        <source>播放器预览</source>
        <translation>Player preview</translation>
    </message>
    <message>
        <source>图片太小，无法预览</source>
        <translation>The picture is too small to preview</translation>
    </message>
    <message>
        <source>放大 2x</source>
        <translation>Zoom 2x</translation>
    </message>
    <message>
        <source>原大 1x</source>
        <translation>Actual 1x</translation>
    </message>
    <message>
        <source>按 lint 的对比度规则检查当前位置和样式的皮肤</source>
        <translation>The skin at this placement and style, checked by lint&apos;s contrast rules</translation>
    </message>
    <message>
        <source>清晰模式</source>
        <translation>Legible style</translation>
    </message>
    <message>
        <source>建议位置</source>
        <translation>Suggest placement</translation>
    </message>
    <message>
        <source>建议位置 %1/%2</source>
        <translation>Suggestion %1/%2</translation>
    </message>
    <message>
        <source>把皮肤放到最清晰的位置；再按一次看下一个建议</source>
        <translation>Move the skin to where it reads best; press again for the next suggestion</translation>
    </message>
    <message>
        <source>屏幕放不下放大一倍的预览，只能原大显示</source>
        <translation>The screen cannot hold the preview at 2x; it is shown at 1x</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>正在生成皮肤</source>
        <translation>Building the skin</translation>
    </message>
    <message>
        <source>正在生成皮肤，请稍候！</source>
        <translation>Building the skin, please wait.</translation>
    </message>
</context>
<context>
    <name>ReadabilityVerdict</name>
    <message>
        <source>时间数字</source>
        <translation>time digits</translation>
    </message>
    <message>
        <source>歌名</source>
        <translation>song title</translation>
    </message>
    <message>
        <source>播放列表文字</source>
        <translation>playlist text</translation>
    </message>
    <message>
        <source>均衡器曲线</source>
        <translation>equalizer curve</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>buttons</translation>
    </message>
    <message>
        <source>滑块</source>
        <translation>knobs</translation>
    </message>
    <message>
        <source>各部分都看得清</source>
        <translation>Every part reads well</translation>
    </message>
    <message>
        <source>难以看清：%1</source>
        <translation>Hard to read: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SkinFiles</name>
    <message>
        <source>无法读取文件夹 %1：%2</source>
        <translation>cannot read the folder %1: %2</translation>
    </message>
    <message>
        <source>%1 既不是皮肤文件夹，也不是 .wsz 文件</source>
        <translation>%1 is neither a skin folder nor a .wsz file</translation>
    </message>
    <message>
        <source>%1 不是 zip 压缩包（.wsz）</source>
        <translation>%1 is not a zip archive (.wsz)</translation>
    </message>
    <message>
        <source>无法读取压缩包 %1：%2</source>
        <translation>cannot read the archive %1: %2</translation>
    </message>
    <message>
        <source>%1 不是可读的皮肤：没有能读取的皮肤位图</source>
        <translation>%1 is not a readable skin: none of its sheets can be read</translation>
    </message>
    <message>
        <source>%1：皮肤文件合计超过 %2 MiB</source>
        <translation>%1: the skin&apos;s files together exceed %2 MiB</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>cannot read %1: %2</translation>
    </message>
</context>
</TS>
