/*
 * Applies an interface skin to a window's controls. ReadSkinSettings loads a skin folder's
 * Settings.ini into the module-wide gSkinSettings by walking kSettingKeys. SkinFormControls then
 * walks every child widget, looks up its class name in kControls, writes that row's properties in
 * order through the Qt property system, and calls the row's method by name through Invoke.
 * ApplyInterfaceSkin runs this for the default skin, draws the list menu, removes any outline, and
 * clears the shape skin path.
 */
#include "uikit/mdul_Main.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QWidget>

#include <exception>
#include <span>

#include "uikit/IniFile.h"
#include "uikit/ListObject.h"
#include "uikit/Numbers.h"
#include "uikit/SkinFiles.h"
#include "uikit/ctrl_TransparetForm.h"

namespace tarvel::uikit {

namespace {

// Read by ValueOf and SkinSettings(), and overwritten field by field on every ReadSkinSettings.
SkinSettingsRecord gSkinSettings;
// Set by SetShapeSkinPath and cleared at the end of a successful ApplyInterfaceSkin.
QString gShapeSkinPath;

constexpr int kReadCapacity = 255;

// ---- The settings file -------------------------------------------------------------------

struct SettingKey {
  // Exactly one of the three member pointers below is set in each row; it picks both the target
  // field and how the text is converted.
  const char16_t* section;
  const char16_t* key;
  QString SkinSettingsRecord::*text;
  Color SkinSettingsRecord::*colour;
  std::int16_t SkinSettingsRecord::*int16;
};

using R = SkinSettingsRecord;
// Rows are read in this order; ForeColor appears under several sections, each filling a different
// field.
const SettingKey kSettingKeys[] = {
    {u"General", u"SkinName", &R::SkinName, nullptr, nullptr},
    {u"SkinableForm", u"BackColor", nullptr, &R::FormBackColor, nullptr},
    {u"SkinableForm", u"CaptionTop", nullptr, nullptr, &R::FormCaptionTop},
    {u"SkinableForm", u"CaptionColor", nullptr, &R::FormCaptionColor, nullptr},
    {u"SkinableButton", u"ForeColor", nullptr, &R::ButtonForeColor, nullptr},
    {u"PullDownMenu", u"ForeColor", nullptr, &R::MenuForeColor, nullptr},
    {u"ListObject", u"ForeColor", nullptr, &R::ListForeColor, nullptr},
    {u"ListObject", u"MouseDownColor", nullptr, &R::ListMouseDownColor, nullptr},
    {u"ListObject", u"MouseMoveColor", nullptr, &R::ListMouseMoveColor, nullptr},
    {u"ChannelBar", u"SubItemTop", nullptr, nullptr, &R::ChannelSubItemTop},
    {u"ChannelBar", u"MouseDownColor", nullptr, &R::ChannelMouseDownColor, nullptr},
    {u"ChannelBar", u"MouseMoveColor", nullptr, &R::ChannelMouseMoveColor, nullptr},
    {u"ChannelBar", u"SubMouseDownColor", nullptr, &R::ChannelSubMouseDownColor, nullptr},
    {u"ChannelBar", u"SubMouseMoveColor", nullptr, &R::ChannelSubMouseMoveColor, nullptr},
};

// ---- The controls and what each receives -----------------------------------------------

enum class Source {
  SkinPath, FormBackColor, FormCaptionTop, FormCaptionColor, ButtonForeColor, MenuForeColor,
  ListForeColor, ListMouseDownColor, ListMouseMoveColor, ChannelMouseDownColor,
  ChannelMouseMoveColor, ChannelSubMouseDownColor, ChannelSubMouseMoveColor,
};

QVariant ValueOf(Source s, const QString& skinPath) {
  const R& r = gSkinSettings;
  switch (s) {
    // SkinPath is the folder passed in; FormCaptionTop is widened to int for an int property such
    // as the frame's CaptionTop.
    case Source::SkinPath: return skinPath;
    case Source::FormBackColor: return r.FormBackColor;
    case Source::FormCaptionTop: return static_cast<int>(r.FormCaptionTop);
    case Source::FormCaptionColor: return r.FormCaptionColor;
    case Source::ButtonForeColor: return r.ButtonForeColor;
    case Source::MenuForeColor: return r.MenuForeColor;
    case Source::ListForeColor: return r.ListForeColor;
    case Source::ListMouseDownColor: return r.ListMouseDownColor;
    case Source::ListMouseMoveColor: return r.ListMouseMoveColor;
    case Source::ChannelMouseDownColor: return r.ChannelMouseDownColor;
    case Source::ChannelMouseMoveColor: return r.ChannelMouseMoveColor;
    case Source::ChannelSubMouseDownColor: return r.ChannelSubMouseDownColor;
    case Source::ChannelSubMouseMoveColor: return r.ChannelSubMouseMoveColor;
  }
  return {};
}

struct Member {
  const char* property;
  Source source;
};

struct ControlRow {
  const char* type;
  std::span<const Member> members;  // set in this order
  const char* call;                 // then this call, or none
  bool callTakesWindow;             // LoadSkin of the frame takes the window as its host
};

// SkinPath comes first in each row that has it, so a following call such as the frame's LoadSkin
// reads pictures from the new folder.
constexpr Member kFormMembers[] = {{"SkinPath", Source::SkinPath}, {"BackColor", Source::FormBackColor},
                                   {"CaptionTop", Source::FormCaptionTop}, {"CaptionColor", Source::FormCaptionColor}};
constexpr Member kButtonMembers[] = {{"SkinPath", Source::SkinPath}, {"ForeColor", Source::ButtonForeColor}};
constexpr Member kListMembers[] = {{"SkinPath", Source::SkinPath}, {"ForeColor", Source::ListForeColor},
                                   {"MouseDownColor", Source::ListMouseDownColor},
                                   {"MouseMoveColor", Source::ListMouseMoveColor}};
constexpr Member kToolbarMembers[] = {{"SkinPath", Source::SkinPath}, {"BackColor", Source::FormBackColor}};
constexpr Member kPanelMembers[] = {{"SkinPath", Source::SkinPath}};
constexpr Member kPullDownMembers[] = {{"BackColor", Source::FormBackColor}, {"ForeColor", Source::MenuForeColor}};
constexpr Member kChannelMembers[] = {{"SkinPath", Source::SkinPath},
                                      {"MouseDownColor", Source::ChannelMouseDownColor},
                                      {"MouseMoveColor", Source::ChannelMouseMoveColor},
                                      {"SubMouseDownColor", Source::ChannelSubMouseDownColor},
                                      {"SubMouseMoveColor", Source::ChannelSubMouseMoveColor}};
constexpr Member kProgressMembers[] = {{"SkinPath", Source::SkinPath}};

// A control whose type matches no row is left as it is; only the frame's LoadSkin receives the
// window.
constexpr ControlRow kControls[] = {
    {"ctrl_SkinableForm", kFormMembers, "LoadSkin", true},
    {"ctrl_SkinableButton", kButtonMembers, "LoadSkin", false},
    {"ctrl_ListObject", kListMembers, nullptr, false},
    {"ctrl_Toolbar", kToolbarMembers, "DrawToolbar", false},
    {"ctrl_Panel", kPanelMembers, "DrawPanel", false},
    {"ctrl_PullDownMenu", kPullDownMembers, "Refresh", false},
    {"ctrl_ChannelBar", kChannelMembers, nullptr, false},
    {"ctrl_ProgressBar", kProgressMembers, "LoadSkin", false},
};

// Calls the named method of a control, with the window as its one argument when it takes one.
// A method returning bool reports failure with false. A control without the method fails.
bool Invoke(QObject* control, const char* name, QWidget* window) {
  const QMetaObject* mo = control->metaObject();
  // Searching from the highest index down finds a method redeclared in a subclass before its
  // base's version.
  for (int i = mo->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod m = mo->method(i);
    if (m.name() != name) continue;
    const bool withWindow = window != nullptr;
    // A method of that name with another parameter count is skipped.
    if (m.parameterCount() != (withWindow ? 1 : 0)) continue;
    // ok stays true for a method without a bool result, so only whether the call ran decides the
    // outcome.
    bool ok = true;
    bool invoked;
    if (m.returnMetaType() == QMetaType::fromType<bool>()) {
      invoked = withWindow ? m.invoke(control, Qt::DirectConnection, Q_RETURN_ARG(bool, ok), Q_ARG(QWidget*, window))
                           : m.invoke(control, Qt::DirectConnection, Q_RETURN_ARG(bool, ok));
    } else {
      invoked = withWindow ? m.invoke(control, Qt::DirectConnection, Q_ARG(QWidget*, window))
                           : m.invoke(control, Qt::DirectConnection);
    }
    return invoked && ok;
  }
  return false;
}

bool SetMember(QObject* control, const char* property, const QVariant& value) {
  const QMetaObject* mo = control->metaObject();
  const int index = mo->indexOfProperty(property);
  // A control without the property fails, as does a write the property rejects.
  if (index < 0) return false;
  return mo->property(index).write(control, value);
}

QWidget* FindControl(QWidget* window, const QString& typeName) {
  // Returns the first child at any depth whose class name, without namespace, matches.
  for (QWidget* w : window->findChildren<QWidget*>())
    if (ControlTypeName(w) == typeName) return w;
  return nullptr;
}

}  // namespace

const SkinSettingsRecord& SkinSettings() { return gSkinSettings; }
const QString& ShapeSkinPath() { return gShapeSkinPath; }
void SetShapeSkinPath(const QString& path) { gShapeSkinPath = path; }

QString ControlTypeName(const QObject* control) {
  const QString name = QString::fromLatin1(control->metaObject()->className());
  // "tarvel::uikit::ctrl_SkinableForm" gives "ctrl_SkinableForm"; a name without a colon is
  // returned whole.
  const qsizetype colon = name.lastIndexOf(u':');
  return colon < 0 ? name : name.mid(colon + 1);
}

QString TrimIniValue(QString& text) { return TrimReadBuffer(text); }

void ReadSkinSettings(const QString& skinName) {
  const IniFile ini = IniFile::Load(InterfaceSkinFolder(skinName) + QStringLiteral("/Settings.ini"));
  for (const SettingKey& k : kSettingKeys) {
    QString value = ReadProfileBuffer(ini, k.section, k.key, QString(), kReadCapacity);
    TrimIniValue(value);
    if (k.text != nullptr) {
      gSkinSettings.*k.text = value;
    } else if (k.colour != nullptr) {
      // A colour that does not fit 32 bits, or a number that does not fit 16 bits, becomes 0.
      gSkinSettings.*k.colour = FitInt32(LeadingNumber(value)).value_or(0);
    } else {
      gSkinSettings.*k.int16 = FitInt16(LeadingNumber(value)).value_or(0);
    }
  }
}

// Settings are read even if skinning then fails. The walk stops at the first unwritable property
// or failed call, leaving earlier controls skinned and later ones untouched.
bool SkinFormControls(const QString& skinName, QWidget* window) {
  ReadSkinSettings(skinName);
  const QString skinPath = InterfaceSkinFolder(skinName);
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const QString type = ControlTypeName(control);
    for (const ControlRow& row : kControls) {
      if (type != QLatin1String(row.type)) continue;
      for (const Member& m : row.members)
        if (!SetMember(control, m.property, ValueOf(m.source, skinPath))) return false;
      if (row.call != nullptr && !Invoke(control, row.call, row.callTakesWindow ? window : nullptr))
        return false;
      // Only the first matching row applies to a control.
      break;
    }
  }
  return true;
}

void ApplyInterfaceSkin(QWidget* window) {
  if (window == nullptr) return;
  // A failure leaves the menu undrawn and any outline in place.
  if (!SkinFormControls(QString::fromUtf16(kDefaultSkinName), window)) return;
  if (auto* menu = qobject_cast<ctrl_ListObject*>(FindControl(window, QStringLiteral("ctrl_ListObject")))) {
    try {
      // Only std::exception is caught, and it ends the whole call before the outline is removed.
      menu->DrawMenu();
    } catch (const std::exception&) {
      return;  // the list menu's image is missing or unreadable
    }
  }
  // Any outline on the main window is removed.
  if (auto* shape = qobject_cast<ctrl_TransparetForm*>(FindControl(window, QStringLiteral("ctrl_TransparetForm"))))
    shape->ShapeForm(window, ProgramFolder(), false);
  // Reached only when every step above succeeded.
  SetShapeSkinPath(QString());
}

}  // namespace tarvel::uikit
