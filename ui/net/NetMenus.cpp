// The net window's menus: one table of entries, from which both the
// context menu and the menu bar are built; each entry's enabled and
// checked state is a rule over what the window shows.

#include <QActionGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <string>

#include "help/AboutFaldoran.h"
#include "net/ColourBarView.h"
#include "controls/ErrorBox.h"
#include "controls/FileDialogs.h"
#include "controls/Glyphs.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "net/NetForm.h"

namespace faldoran {

namespace {

// The context menu's place of an entry: its group (0 the planes and the
// stress, 1 shading and export, 2 the other windows, 3 the program's
// settings, 4 help) and its order in it.
constexpr int Ctx(int group, int order) { return group * 100 + order; }

using Form = TEANetForm;

std::function<void(Form&, bool)> Emit(void (Form::*signal)()) {
  return [signal](Form& f, bool) { (f.*signal)(); };
}

std::function<void(Form&, bool)> Help(int context) {
  return [context](Form&, bool) { RunGuarded([context] { ShowHelpTopic(context); }); };
}

}  // namespace

const std::vector<NetMenuEntry>& TEANetForm::MenuTable() {
  using E = NetMenuEntry;
  using M = NetBarMenu;
  const auto planesLoaded = [](const Form& f) { return f.sceneShown_ && !f.scene_.planes.empty(); };
  const auto densityChosen = [](const Form& f) { return f.drawChoice_.density.has_value(); };
  const auto shade = [](ShadeQuantity q) {
    static const char* const names[] = {"ShadeAction0", "ShadeAction1", "ShadeAction2", "ShadeAction3", "ShadeAction4"};
    E e{names[static_cast<int>(q)], nullptr, {}, M::View, kMenuBarOnly, "ShadeMenu"};
    e.radio = true;
    e.title = [q] { return ShadeQuantityTitle(q); };
    e.run = [q](Form& f, bool) {
      RunGuarded([&] {
        NetShadeChoice c = f.ShadeChoice();
        c.quantity = q;
        c.plain = false;
        f.SetShadeChoice(c);
      });
    };
    e.checked = [q](const Form& f) { return f.scene_.quantity == q && !f.scene_.plain; };
    // A measured stress has no failure state to give the margin.
    if (q == ShadeQuantity::Margin) e.enabled = [](const Form& f) { return !f.scene_.measured; };
    return e;
  };
  const auto view = [](const char* name, const char* inside, auto set, auto is) {
    E e{name, nullptr, {}, M::View, kMenuBarOnly, inside};
    e.radio = true;
    e.run = [set](Form& f, bool) {
      RunGuarded([&] {
        NetShadeChoice c = f.ShadeChoice();
        set(c);
        f.SetShadeChoice(c);
      });
    };
    e.checked = [is](const Form& f) { return is(f.scene_); };
    return e;
  };
  const auto drawing = [](const char* name, const char* text, auto set, auto is) {
    E e{name, text, {}, M::View, kMenuBarOnly, nullptr};
    e.run = [set](Form& f, bool on) {
      RunGuarded([&] {
        TPlanesDrawChoice c = f.drawChoice_;
        set(c, on);
        f.SetPlanesDrawChoice(c);
      });
    };
    e.checked = [is](const Form& f) { return is(f.drawChoice_); };
    return e;
  };
  const auto planesAsked = [](bool add, bool import = false) {
    return [add, import](Form& f, bool) {
      RunGuarded([&] {
        if (const std::optional<QString> path = f.AskPlanesFile()) f.OpenPlanesFile(*path, add, import);
      });
    };
  };

  static const std::vector<E> table = [&] {
    std::vector<E> t;
    const auto add = [&t](E e) -> E& { return t.emplace_back(std::move(e)); };
    // Archivo.
    add({"OpenAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Abrir…"), QKeySequence(Qt::CTRL | Qt::Key_O), M::File,
         kMenuBarOnly, nullptr, false, false, false, Emit(&Form::OpenRequested)});
    add({"SaveAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Guardar"), QKeySequence(Qt::CTRL | Qt::Key_S), M::File,
         kMenuBarOnly, nullptr, false, false, false, Emit(&Form::SaveRequested)});
    add({"SaveAsAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Guardar como…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), M::File, kMenuBarOnly, nullptr, false, false, false,
         Emit(&Form::SaveAsRequested)});
    add({"RecentFilesMenu", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Archivos recientes"), {}, M::File, kMenuBarOnly,
         nullptr, true});
    add({"ExportFigureAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Exportar figura…"),
         QKeySequence(Qt::CTRL | Qt::Key_E), M::File, Ctx(1, 5), nullptr, false, true, false,
         [](Form& f, bool) {
           RunGuarded([&] {
             f.FigureDialog.filter = FigureDialogSettings().filter;  // in the language now chosen
             if (const std::optional<QString> path = ExecuteFileDialog(f.FigureDialog))
               emit f.FigureExportRequested(*path);
           });
         }});
    add({"MohrExportAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Exportar diagrama de Mohr…"), {}, M::File,
         Ctx(2, 1), nullptr, false, false, false, Emit(&Form::MohrExportRequested)});
    add({"LanguageMenu", "Idioma / Language", {}, M::File, Ctx(3, 1), nullptr, true, true, true});
    {
      // The submenu's title and its items are the same in both languages,
      // so that either reader finds them.
      for (Language l : {Language::Spanish, Language::English}) {
        E& e = add({l == Language::Spanish ? "SpanishAction" : "EnglishAction",
                    l == Language::Spanish ? "Español" : "English", {}, M::File, kMenuBarOnly, "LanguageMenu", false,
                    false, true, [l](Form& f, bool) { emit f.LanguageChosen(l); }});
        e.radio = true;
        e.checked = [l](const Form&) { return ProgramLanguage() == l; };
      }
    }
    add({"ResetPreferencesAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Restablecer preferencias"), {}, M::File,
         Ctx(3, 2), nullptr, false, false, false, Emit(&Form::ResetPreferencesRequested)});
    add({"QuitAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Salir"), QKeySequence(Qt::CTRL | Qt::Key_Q), M::File,
         kMenuBarOnly, nullptr, false, true, false, Emit(&Form::QuitRequested)});

    // Ver.
    add({"ShadeMenu", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Sombrear por"), {}, M::View, Ctx(1, 0), nullptr, true});
    for (ShadeQuantity q : {ShadeQuantity::Margin, ShadeQuantity::Slip, ShadeQuantity::SlipNorm,
                            ShadeQuantity::Dilation, ShadeQuantity::Dpf})
      add(shade(q));
    {
      // "Nada": a plain stereonet, no stress shading and no stress labels.
      E e{"NoShadeAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Nada"), {}, M::View, kMenuBarOnly, "ShadeMenu"};
      e.radio = true;
      e.run = [](Form& f, bool) {
        RunGuarded([&] {
          NetShadeChoice c = f.ShadeChoice();
          c.plain = true;
          f.SetShadeChoice(c);
        });
      };
      e.checked = [](const Form& f) { return f.scene_.plain; };
      add(e);
    }
    add({"ProjectionMenu", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Proyección"), {}, M::View, Ctx(1, 1), nullptr, true});
    for (ProjectionKind k : {EqualArea, Stereographic}) {
      E& e = add(view(k == EqualArea ? "EqualAreaAction" : "EqualAngleAction", "ProjectionMenu",
                      [k](NetShadeChoice& c) { c.view.projection = k; },
                      [k](const NetScene& s) { return s.projection == k; }));
      e.title = [k] { return ProjectionTitle(k); };
    }
    add({"HemisphereMenu", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Hemisferio"), {}, M::View, Ctx(1, 2), nullptr, true});
    for (Hemisphere h : {Hemisphere::Lower, Hemisphere::Upper}) {
      E& e = add(view(h == Hemisphere::Lower ? "LowerHemisphereAction" : "UpperHemisphereAction", "HemisphereMenu",
                      [h](NetShadeChoice& c) { c.view.hemisphere = h; },
                      [h](const NetScene& s) { return s.hemisphere == h; }));
      e.text = h == Hemisphere::Lower ? QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Inferior")
                                      : QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Superior");
    }
    add({"DrawPlanesMenu", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Dibujar planos como"), {}, M::View, Ctx(1, 3),
         nullptr, true, true});
    for (PlaneDrawing d : {PlaneDrawing::Poles, PlaneDrawing::Circles, PlaneDrawing::Both}) {
      E& e = add(drawing(d == PlaneDrawing::Poles     ? "PolesAction"
                         : d == PlaneDrawing::Circles ? "CirclesAction"
                                                      : "BothAction",
                         d == PlaneDrawing::Poles     ? QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Polos")
                         : d == PlaneDrawing::Circles ? QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Círculos máximos")
                                                      : QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ambos"),
                         [d](TPlanesDrawChoice& c, bool) { c.drawing = d; },
                         [d](const TPlanesDrawChoice& c) { return c.drawing == d; }));
      e.inside = "DrawPlanesMenu";
      e.radio = true;
    }
    {
      // The sets' orientation statistics on the net, in the same menu.
      E& e = add(drawing("StatisticsOnNetAction",
                         QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Polo medio, cono del 95 % y círculo π"),
                         [](TPlanesDrawChoice& c, bool on) { c.statistics = on; },
                         [](const TPlanesDrawChoice& c) { return c.statistics; }));
      e.inside = "DrawPlanesMenu";
      e.separatorBefore = true;
    }
    add({"DensityMenu", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Densidad de polos"), {}, M::View, Ctx(1, 4), nullptr,
         true});
    for (int m = 0; m < 3; ++m) {
      const std::optional<DensityMethod> method =
          m == 0 ? std::nullopt : std::optional<DensityMethod>(m == 1 ? DensityMethod::Kamb : DensityMethod::ExponentialKamb);
      E& e = add(drawing(m == 0 ? "NoDensityAction" : m == 1 ? "KambAction" : "ExponentialKambAction",
                         m == 0   ? QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ninguna")
                         : m == 1 ? QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Kamb")
                                  : QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Kamb exponencial"),
                         [method](TPlanesDrawChoice& c, bool) { c.density = method; },
                         [method](const TPlanesDrawChoice& c) { return c.density == method; }));
      e.inside = "DensityMenu";
      e.radio = true;
    }
    {
      // Bands of no density are nothing to fill; the count's convention:
      // Faldoran's count / sigma, or mplstereonet's half a count less
      // (clipped at 0), to match a figure made with it.
      E& filled = add(drawing("FilledDensityAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Rellena"),
                              [](TPlanesDrawChoice& c, bool on) { c.densityFilled = on; },
                              [](const TPlanesDrawChoice& c) { return c.densityFilled; }));
      filled.inside = "DensityMenu";
      filled.separatorBefore = true;
      filled.enabled = densityChosen;
      E& mpl = add(drawing("MplstereonetDensityAction",
                           QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Como mplstereonet (media cuenta menos)"),
                           [](TPlanesDrawChoice& c, bool on) {
                             c.densityConvention = on ? DensityConvention::Mplstereonet : DensityConvention::Faldoran;
                           },
                           [](const TPlanesDrawChoice& c) { return c.densityConvention == DensityConvention::Mplstereonet; }));
      mpl.inside = "DensityMenu";
      mpl.enabled = densityChosen;
    }
    {
      E& e = add({"GeographicAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Vista geográfica (norte arriba)"), {},
                  M::View, Ctx(0, 9), nullptr, false, true, false,
                  [](Form& f, bool on) { emit f.GeographicViewChosen(on); }});
      e.onToggle = true;
    }

    // Datos.
    {
      E& undo = add({"UndoAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Deshacer"),
                     QKeySequence(Qt::CTRL | Qt::Key_Z), M::Data, kMenuBarOnly, nullptr, false, false, false,
                     Emit(&Form::UndoRequested)});
      undo.enabled = [](const Form& f) { return f.canUndo_; };
      E& redo = add({"RedoAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Rehacer"),
                     QKeySequence(Qt::CTRL | Qt::Key_Y), M::Data, kMenuBarOnly, nullptr, false, false, false,
                     Emit(&Form::RedoRequested)});
      redo.enabled = [](const Form& f) { return f.canRedo_; };
    }
    add({"OpenPlanesAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Planos medidos…"), {}, M::Data, Ctx(0, 0),
         nullptr, false, true, false, planesAsked(false)});
    // Any file through the import dialog, whatever its header tells.
    add({"ImportPlanesAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Importar…"), {}, M::Data, Ctx(0, 0),
         nullptr, false, false, false, planesAsked(false, true)});
    add({"AddPlanesAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Añadir planos medidos…"), {}, M::Data, Ctx(0, 1),
         nullptr, false, false, false, planesAsked(true)});
    add({"PlaneSetsAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Conjuntos de planos…"), {}, M::Data, Ctx(0, 3),
         nullptr, false, false, false, [](Form& f, bool) { RunGuarded([&] { f.EditPlaneSets(); }); }})
        .enabled = planesLoaded;
    add({"ClearPlanesAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Quitar planos medidos"), {}, M::Data,
         Ctx(0, 4), nullptr, false, false, false, Emit(&Form::ClearPlanesRequested)})
        .enabled = planesLoaded;
    add({"ShmaxAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Orientación de SHmax…"), {}, M::Data, Ctx(0, 6),
         nullptr, false, true, false, [](Form& f, bool) { RunGuarded([&] { f.AskShmaxAzimuth(); }); }});
    add({"MeasuredStressAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Esfuerzo medido…"), {}, M::Data,
         Ctx(0, 7), nullptr, false, false, false, [](Form& f, bool) { RunGuarded([&] { f.AskMeasuredStress(); }); }});
    add({"ClearMeasuredStressAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Quitar esfuerzo medido"), {}, M::Data,
         Ctx(0, 8), nullptr, false, false, false, Emit(&Form::MeasuredStressCleared)})
        .enabled = [](const Form& f) { return f.sceneShown_ && f.scene_.measured.has_value(); };

    // Análisis.
    {
      E& e = add({"ImmediateAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Cálculo inmediato"), {}, M::Analysis,
                  Ctx(3, 0), nullptr, false, false, false,
                  [](Form& f, bool on) { emit f.ImmediateModeToggled(on); }});
      e.onToggle = true;
    }
    add({"FaultsAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Fallas con estrías…"), {}, M::Analysis, Ctx(0, 5),
         nullptr, false, true, false, Emit(&Form::FaultsRequested)});
    add({"StudyAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Estudio de parámetros…"), {}, M::Analysis, Ctx(2, 2),
         nullptr, false, false, false, Emit(&Form::StudyRequested)});
    add({"UncertaintyAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Incertidumbre…"), {}, M::Analysis, Ctx(2, 3),
         nullptr, false, false, false, Emit(&Form::UncertaintyRequested)});
    add({"FaultMapAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Mapa de fallas…"), {}, M::Analysis, kMenuBarOnly,
         nullptr, false, false, false, Emit(&Form::FaultMapRequested)});

    // Ventana.
    add({"ParametersWindowAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Parámetros"), {}, M::Window,
         kMenuBarOnly, nullptr, false, false, false, Emit(&Form::ParametersWindowRequested)});
    add({"MohrAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Diagrama de Mohr…"), QKeySequence(Qt::CTRL | Qt::Key_M),
         M::Window, Ctx(2, 0), nullptr, false, false, false, Emit(&Form::MohrRequested)});
    add({"TableAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Tabla de planos medidos…"), {}, M::Window, Ctx(0, 2),
         nullptr, false, false, false, Emit(&Form::TableRequested)})
        .enabled = planesLoaded;

    // Ayuda.
    add({"HelpAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ayuda de Faldoran"), QKeySequence(Qt::Key_F1), M::Help,
         kMenuBarOnly, nullptr, false, false, false, Help(10)});
    add({"PlanesHelpAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ayuda sobre planos medidos"), {}, M::Help,
         Ctx(4, 0), nullptr, false, true, false, Help(kPlanesHelpContext)});
    add({"PlaneSetsHelpAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ayuda sobre conjuntos y densidad de polos"),
         {}, M::Help, Ctx(4, 1), nullptr, false, false, false, Help(kPlaneSetsHelpContext)});
    add({"FiguresHelpAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ayuda sobre sombreado y figuras"), {}, M::Help,
         Ctx(4, 2), nullptr, false, false, false, Help(kFiguresHelpContext)});
    add({"ImmediateHelpAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ayuda sobre el cálculo inmediato"), {},
         M::Help, Ctx(4, 3), nullptr, false, false, false, Help(kImmediateHelpContext)});
    add({"LanguageHelpAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Ayuda sobre idioma y preferencias"), {},
         M::Help, Ctx(4, 4), nullptr, false, false, false, Help(kLanguageHelpContext)});
    add({"AboutAction", QT_TRANSLATE_NOOP("faldoran::TEANetForm", "Acerca de Faldoran…"), {}, M::Help, kMenuBarOnly,
         nullptr, false, true, false, [](Form& f, bool) { RunGuarded([&] { f.ShowAbout(); }); }});
    return t;
  }();
  return table;
}

QAction* TEANetForm::EntryAction(const char* name) const {
  if (!name) return nullptr;
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void TEANetForm::BuildMenus() {
  NetMenu = new QMenu(this);
  NetMenu->setObjectName(QStringLiteral("NetMenu"));
  FileMenu = MenuBar->addMenu(QString());
  ViewMenu = MenuBar->addMenu(QString());
  DataMenu = MenuBar->addMenu(QString());
  AnalysisMenu = MenuBar->addMenu(QString());
  WindowMenu = MenuBar->addMenu(QString());
  HelpMenu = MenuBar->addMenu(QString());
  const QMenu* bars[] = {FileMenu, ViewMenu, DataMenu, AnalysisMenu, WindowMenu, HelpMenu};
  const char* barNames[] = {"FileMenu", "ViewMenu", "DataMenu", "AnalysisMenu", "WindowMenu", "HelpMenu"};
  for (int i = 0; i < 6; ++i) const_cast<QMenu*>(bars[i])->setObjectName(QLatin1String(barNames[i]));

  std::map<std::string, QMenu*> submenus;
  std::map<std::string, QActionGroup*> groups;
  std::vector<std::pair<int, QAction*>> context;
  for (const NetMenuEntry& e : MenuTable()) {
    QMenu* in = e.inside ? submenus.at(e.inside) : const_cast<QMenu*>(bars[static_cast<int>(e.bar)]);
    if (e.separatorBefore && !in->isEmpty()) in->addSeparator();
    QAction* a = nullptr;
    if (e.submenu) {
      QMenu* m = in->addMenu(QString());
      m->setObjectName(QLatin1String(e.name));
      submenus[e.name] = m;
      a = m->menuAction();
    } else {
      a = in->addAction(QString());
      a->setCheckable(e.checked || e.onToggle || e.radio);
      if (e.radio) {
        QActionGroup*& g = groups[e.inside ? e.inside : ""];
        if (!g) g = new QActionGroup(this);
        g->addAction(a);
      }
      const std::function<void(TEANetForm&, bool)> run = e.run;
      if (e.onToggle)
        connect(a, &QAction::toggled, this, [this, run](bool on) { run(*this, on); });
      else if (run)
        connect(a, &QAction::triggered, this, [this, run](bool on) { run(*this, on); });
      if (e.shortcut == QKeySequence(Qt::Key_F1)) {
        // F1 is the net window's own key (keyPressEvent): an F1 meant for
        // another window's control never reaches it.
        a->setShortcut(e.shortcut);
        a->setShortcutContext(Qt::WidgetShortcut);
      } else if (!e.shortcut.isEmpty()) {
        a->setShortcut(e.shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);  // also while the net window has the focus and no menu is open
      }
    }
    if (e.fixedText) a->setText(QString::fromUtf8(e.text));
    a->setObjectName(QLatin1String(e.name));
    actions_[e.name] = a;
    if (e.contextGroup != kMenuBarOnly) context.emplace_back(e.contextGroup, a);
  }
  // The context menu: the same actions in its groups.
  std::stable_sort(context.begin(), context.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (std::size_t i = 0; i < context.size(); ++i) {
    if (i > 0 && context[i].first / 100 != context[i - 1].first / 100) NetMenu->addSeparator();
    NetMenu->addAction(context[i].second);
  }

  // The window's handles to its entries.
  const auto at = [this](const char* name) { return EntryAction(name); };
  RecentFilesMenu = submenus.at("RecentFilesMenu");
  LanguageMenu = submenus.at("LanguageMenu");
  ShadeMenu = submenus.at("ShadeMenu");
  ProjectionMenu = submenus.at("ProjectionMenu");
  HemisphereMenu = submenus.at("HemisphereMenu");
  DrawPlanesMenu = submenus.at("DrawPlanesMenu");
  DensityMenu = submenus.at("DensityMenu");
  OpenAction = at("OpenAction");
  SaveAction = at("SaveAction");
  SaveAsAction = at("SaveAsAction");
  QuitAction = at("QuitAction");
  UndoAction = at("UndoAction");
  RedoAction = at("RedoAction");
  ParametersWindowAction = at("ParametersWindowAction");
  HelpAction = at("HelpAction");
  AboutAction = at("AboutAction");
  OpenPlanesAction = at("OpenPlanesAction");
  ImportPlanesAction = at("ImportPlanesAction");
  ShmaxAction = at("ShmaxAction");
  ClearPlanesAction = at("ClearPlanesAction");
  TableAction = at("TableAction");
  FaultsAction = at("FaultsAction");
  PlanesHelpAction = at("PlanesHelpAction");
  PlaneSetsHelpAction = at("PlaneSetsHelpAction");
  AddPlanesAction = at("AddPlanesAction");
  PlaneSetsAction = at("PlaneSetsAction");
  DrawPlanesActions = {at("PolesAction"), at("CirclesAction"), at("BothAction")};
  NoDensityAction = at("NoDensityAction");
  KambAction = at("KambAction");
  ExponentialKambAction = at("ExponentialKambAction");
  FilledDensityAction = at("FilledDensityAction");
  MplstereonetDensityAction = at("MplstereonetDensityAction");
  StatisticsOnNetAction = at("StatisticsOnNetAction");
  UncertaintyAction = at("UncertaintyAction");
  StudyAction = at("StudyAction");
  FaultMapAction = at("FaultMapAction");
  GeographicAction = at("GeographicAction");
  SpanishAction = at("SpanishAction");
  EnglishAction = at("EnglishAction");
  ResetPreferencesAction = at("ResetPreferencesAction");
  LanguageHelpAction = at("LanguageHelpAction");
  ImmediateAction = at("ImmediateAction");
  ImmediateHelpAction = at("ImmediateHelpAction");
  NoShadeAction = at("NoShadeAction");
  ShadeActions.clear();
  for (int i = 0; i < 5; ++i) ShadeActions << at(("ShadeAction" + std::to_string(i)).c_str());
  EqualAreaAction = at("EqualAreaAction");
  EqualAngleAction = at("EqualAngleAction");
  LowerHemisphereAction = at("LowerHemisphereAction");
  UpperHemisphereAction = at("UpperHemisphereAction");
  ExportFigureAction = at("ExportFigureAction");
  MeasuredStressAction = at("MeasuredStressAction");
  ClearMeasuredStressAction = at("ClearMeasuredStressAction");
  FiguresHelpAction = at("FiguresHelpAction");
  MohrAction = at("MohrAction");
  MohrExportAction = at("MohrExportAction");
  UpdateMenus();
}

void TEANetForm::UpdateMenus() {
  for (const NetMenuEntry& e : MenuTable()) {
    QAction* a = EntryAction(e.name);
    if (!a) continue;
    if (e.enabled) a->setEnabled(e.enabled(*this));
    if (e.checked) {
      const bool on = e.checked(*this);
      // One of a group is checked by checking it; the others follow.
      if (on || !e.radio) a->setChecked(on);
    }
  }
}

void TEANetForm::SetUndoAvailable(bool canUndo, bool canRedo) {
  canUndo_ = canUndo;
  canRedo_ = canRedo;
  UpdateMenus();
}

void TEANetForm::SetRecentFiles(const QStringList& paths) {
  recentFiles_ = paths;
  FillRecentFilesMenu();
}

void TEANetForm::FillRecentFilesMenu() {
  RecentFilesMenu->clear();
  for (const QString& path : recentFiles_) {
    QAction* a = RecentFilesMenu->addAction(QFileInfo(path).fileName());
    a->setData(path);
    // A file gone since is greyed, and says why where the cursor rests.
    const bool there = QFileInfo::exists(path);
    a->setEnabled(there);
    a->setToolTip(there ? path : tr("%1 (ya no existe)").arg(path));
    connect(a, &QAction::triggered, this, [this, path] { emit RecentFileChosen(path); });
  }
  RecentFilesMenu->setToolTipsVisible(true);
  RecentFilesMenu->menuAction()->setEnabled(!recentFiles_.isEmpty());
}

void TEANetForm::ShowAbout() {
  auto* dialog = findChild<QDialog*>(QStringLiteral("AboutDialog"), Qt::FindDirectChildrenOnly);
  if (!dialog) {
    dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->setWindowIcon(AppIcon());
    auto* layout = new QVBoxLayout(dialog);
    auto* text = new QLabel(dialog);
    text->setObjectName(QStringLiteral("AboutText"));
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text->setOpenExternalLinks(true);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  }
  dialog->setWindowTitle(tr("Acerca de Faldoran"));
  dialog->findChild<QLabel*>(QStringLiteral("AboutText"))->setText(AboutFaldoranHtml());
  dialog->show();
  dialog->raise();
}

}  // namespace faldoran
