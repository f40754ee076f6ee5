/*
 * Lists the accepted cables from the context and copies the chosen one into the calculation
 * record. The constructor sorts its rows once, and from then on row n of the list widget is
 * filas_[n], which elegir and continuar rely on. Each choice goes through elegir, which stores the
 * cable's main data and shows photo and legend; continuar stores the full set, with the cable
 * number and the section limits, and opens the current-type screen. A cable already in the record
 * is chosen again on opening.
 */
#include "input/selec_cable_bt_1024.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/rutas.h"
#include "calculation/cp1252.h"
#include "platform/dialogos.h"
#include "platform/rutas.h"

namespace kolmatra {

namespace {

// Strips spaces only, not tabs: "  RV-K " has its first other character at 2 and its last at 5, so
// 4 characters are kept. A text of nothing but spaces returns early, as substr would throw on
// npos.
std::string sin_blancos(const std::string& texto) {
  const auto primero = texto.find_first_not_of(' ');
  if (primero == std::string::npos) return {};
  return texto.substr(primero, texto.find_last_not_of(' ') - primero + 1);
}

QFrame* marco_redondeado(QWidget* padre, const char* nombre) {
  auto* m = new QFrame(padre);
  m->setObjectName(QString::fromLatin1(nombre));
  // The selector names this one frame. A QLabel is a QFrame too, so a plain QFrame rule would draw
  // the border around the photo inside as well.
  m->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid rgb(0, 64, 128); border-radius: 8px; }")
                       .arg(QLatin1String(nombre)));
  m->setVisible(false);
  return m;
}

// The whole legend file, Windows-1252; empty when it cannot be read.
QString leer_leyenda(const std::filesystem::path& fichero) {
  if (fichero.empty()) return {};
  QFile f(qstring_ruta(fichero));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  // Passes the size along, so the conversion does not depend on a closing zero byte.
  return QString::fromStdString(cp1252_a_utf8(std::string_view(bytes.constData(), bytes.size())));
}

}  // namespace

selec_cable_bt_1024::selec_cable_bt_1024(contexto& ctx, QWidget* propietario)
    : marco_pantalla(ctx, propietario, "selec_cable_bt_1024",
                     QStringLiteral("Selección Cable IV Baja Tensión")) {
  auto* texto =
      new QLabel(QStringLiteral("Los cables aceptados por el RBT para las condiciones seleccionadas "
                                "son los siguientes, elija un tipo de cable:"),
                 this);
  texto->setObjectName(QStringLiteral("texto"));
  texto->setWordWrap(true);

  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("lista_cables"));
  lista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setFixedSize(460, 470);
  // The filter lets eventFilter see the list gain and lose focus without a subclass of
  // QListWidget.
  lista_->installEventFilter(this);
  colorear(false);

  marco_foto_ = marco_redondeado(this, "marco_foto");
  foto_ = imagen("foto_cable", QSize(320, 240));
  foto_->setFrameShape(QFrame::NoFrame);
  auto* en_foto = new QVBoxLayout(marco_foto_);
  en_foto->addWidget(foto_);

  marco_leyenda_ = marco_redondeado(this, "marco_leyenda");
  leyenda_ = new QTextEdit(this);
  leyenda_->setObjectName(QStringLiteral("leyenda_cable"));
  leyenda_->setReadOnly(true);
  leyenda_->setFixedSize(320, 170);
  auto* en_leyenda = new QVBoxLayout(marco_leyenda_);
  en_leyenda->addWidget(leyenda_);

  // Not disabled at the start, unlike in the steps before: continuar works from the current row,
  // and the first row is current from the beginning.
  continuar_ = boton("continuar", QStringLiteral("Continuar >>"));
  continuar_->setDefault(true);
  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras = boton("atras", QStringLiteral("<< Atrás"));

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(logo(), 0, Qt::AlignRight);
  derecha->addWidget(marco_foto_);
  derecha->addWidget(marco_leyenda_);
  derecha->addStretch();
  // The frames (and the photo and legend in them) are hidden until a row is
  // chosen, but keep their place, so the screen does not jump.
  for (QFrame* m : {marco_foto_, marco_leyenda_}) {
    QSizePolicy p = m->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    m->setSizePolicy(p);
  }
  auto* medio = new QHBoxLayout;
  medio->addWidget(lista_);
  medio->addLayout(derecha);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(texto);
  todo->addLayout(medio);
  todo->addLayout(fila_botones({atras, continuar_, cancelar}));
  orden_tab({lista_, atras, continuar_, cancelar, leyenda_});

  filas_ = ctx_.cables_selec;
  // Stable, so cables with equal ord keep the order of the context's list: ord 2, 1, 2 becomes 1,
  // then the two 2s as they stood.
  std::stable_sort(filas_.begin(), filas_.end(),
                   [](const cable_selec& a, const cable_selec& b) { return a.ord < b.ord; });
  for (const cable_selec& c : filas_) {
    auto* item = new QListWidgetItem(QString::fromStdString(c.cable.nombre), lista_);
    QFont letra = item->font();
    letra.setBold(c.cable.preferente);
    item->setFont(letra);
  }
  // The first row is current but not chosen until the user picks it.
  if (!filas_.empty()) lista_->setCurrentRow(0, QItemSelectionModel::NoUpdate);

  // Moving with the keys (Space too, on the first row) or the mouse changes
  // the selection; a click on the chosen row chooses it again.
  connect(lista_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> elegidas = lista_->selectedItems();
    if (!elegidas.isEmpty()) elegir(lista_->row(elegidas.front()));
  });
  // A click on another row raises both signals, so elegir runs twice with the same row and writes
  // the same values again.
  connect(lista_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { elegir(lista_->row(item)); });
  connect(continuar_, &QPushButton::clicked, this, &selec_cable_bt_1024::continuar);
  connect(cancelar, &QPushButton::clicked, this, [this] { cancelar_todas(); });
  connect(atras, &QPushButton::clicked, this, [this] { volver(pantalla::paso_ii_iii); });

  // A cable chosen before (or read from a file) is chosen again.
  const std::string guardado =
      ctx_.calculo.abierto() ? sin_blancos(ctx_.calculo.registro().texto_recortado(campo::cable)) : "";
  if (!guardado.empty()) {
    const auto it = std::find_if(filas_.begin(), filas_.end(), [&](const cable_selec& c) {
      // Compares beginnings, so a name stored shorter than the list's full name still finds its
      // row. When several names begin alike, the first in sorted order is taken.
      return sin_blancos(c.cable.nombre).starts_with(guardado);
    });
    if (it != filas_.end()) {
      const int fila = static_cast<int>(it - filas_.begin());
      // setCurrentRow would otherwise call elegir through the selection signal, and the direct
      // call below would repeat it.
      QSignalBlocker quieto(lista_);
      lista_->setCurrentRow(fila, QItemSelectionModel::ClearAndSelect);
      elegir(fila);
      // Without focus the highlight is black on white, and the restored row would look like the
      // others.
      lista_->setFocus();
    }
  }
  terminar();
}

// The path under archivos with the platform's own separators, as it is written to the record. An
// empty name gives the folder itself, which elegir passes on as the place to look for a legend.
std::filesystem::path selec_cable_bt_1024::en_archivos(const std::string& carpeta,
                                                       const std::string& nombre) const {
  return resolver_ruta(ctx_.estado.directorio_p, "archivos/" + carpeta + "/" + nombre).make_preferred();
}

// Stores the cable as soon as it is chosen, so going back and returning finds it again by name.
// Rows out of range and calls without an open record change nothing.
void selec_cable_bt_1024::elegir(int fila) {
  if (fila < 0 || fila >= static_cast<int>(filas_.size()) || !ctx_.calculo.abierto()) return;
  if (lista_->currentRow() != fila) {
    // Moves the current row quietly; the signal would enter elegir a second time.
    QSignalBlocker quieto(lista_);
    lista_->setCurrentRow(fila, QItemSelectionModel::ClearAndSelect);
  } else if (!lista_->item(fila)->isSelected()) {
    // The row can be current without being selected, as after a Ctrl-click that clears it.
    // Selecting it emits the signal and enters elegir once more, and that inner call finds the row
    // selected and goes no deeper.
    lista_->item(fila)->setSelected(true);
  }
  const fila_cable& c = filas_[static_cast<std::size_t>(fila)].cable;
  const std::filesystem::path foto = en_archivos("Fotos_BT", c.imagen);
  const std::filesystem::path leyenda = en_archivos("Leye_BT", c.imagen_leye);

  calculo_bt& r = ctx_.calculo.registro();
  r.fijar_texto(campo::cable, c.nombre);
  r.fijar_texto(campo::imagen, texto_utf8(foto));
  r.fijar_texto(campo::imagen_l, texto_utf8(leyenda));
  r.fijar_texto(campo::imagen_p, texto_utf8(en_archivos("Fotos_BT", c.imagen_p)));
  r.fijar_texto(campo::aisla, c.aislamiento);
  r.fijar_texto(campo::conduc, c.conductor);
  r.fijar_numero(campo::tensionc, c.tcable);
  r.fijar_numero(campo::conductividad, c.conductividad);

  // The legend as the record names it; the photo from its own folder, as a
  // path cut to the record's width would name no file.
  leyenda_->setPlainText(
      leer_leyenda(ruta_guardada(r.texto_recortado(campo::imagen_l), en_archivos("Leye_BT", ""))));
  mostrar_imagen(foto_, foto);
  marco_foto_->setVisible(true);
  marco_leyenda_->setVisible(true);
  // Comes last, when the record already holds the cable that the screen shows.
  continuar_->setEnabled(true);
}

void selec_cable_bt_1024::continuar() {
  if (!ctx_.calculo.abierto()) return;
  // Takes the current row, not the selected one: pressing the button straight away takes the first
  // cable of the list. The row is -1 only when there is none, so the message speaks of an empty
  // list.
  const int fila = lista_->currentRow();
  if (fila < 0 || fila >= static_cast<int>(filas_.size())) {
    if (ctx_.dialogo)
      ctx_.dialogo->aviso(
          "No hay ningún cable aceptado por el RBT para la instalación elegida. Vuelva "
          "atrás y elija otro sistema de instalación.");
    return;
  }
  const fila_cable& c = filas_[static_cast<std::size_t>(fila)].cable;
  calculo_bt& r = ctx_.calculo.registro();
  // Writes the whole cable again, because elegir may never have run for this row. The cable
  // number, u_m and the smax fields are stored only here, so a cable that was merely looked at
  // does not change them.
  r.fijar_numero(campo::num_cable, c.id);
  r.fijar_texto(campo::cable, c.nombre);
  r.fijar_texto(campo::imagen, texto_utf8(en_archivos("Fotos_BT", c.imagen)));
  r.fijar_texto(campo::imagen_l, texto_utf8(en_archivos("Leye_BT", c.imagen_leye)));
  r.fijar_texto(campo::imagen_p, texto_utf8(en_archivos("Fotos_BT/Min", c.imagen)));
  r.fijar_texto(campo::aisla, sin_blancos(c.aislamiento));
  r.fijar_texto(campo::conduc, sin_blancos(c.conductor));
  r.fijar_numero(campo::tensionc, c.tcable);
  r.fijar_numero(campo::conductividad, c.conductividad);
  r.fijar_texto(campo::u_m, c.uni_tri);
  r.fijar_numero(campo::smax_mm, c.smax_m_m);
  r.fijar_numero(campo::smax_mt, c.smax_m_t);
  r.fijar_numero(campo::smax_u, c.s_max_u);
  // Until the current-type screen is registered this opens nothing.
  if (ctx_.pantallas) ctx_.pantallas->abrir(pantalla::tipo_corriente);
}

// Only watches: the event is passed on to the base class, so the list still handles its own focus
// change.
bool selec_cable_bt_1024::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lista_ && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
    colorear(evento->type() == QEvent::FocusIn);
  return marco_pantalla::eventFilter(objeto, evento);
}

// Makes the chosen row show white on dark blue while the list has the focus, and black on white,
// like an unchosen row, while it has not.
void selec_cable_bt_1024::colorear(bool con_foco) {
  QPalette p = lista_->palette();
  const QColor fondo = con_foco ? QColor(0, 64, 128) : QColor(Qt::white);
  const QColor letra = con_foco ? QColor(Qt::white) : QColor(Qt::black);
  // Both groups get the same colours, so the row does not change when the window itself becomes
  // inactive.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Highlight, fondo);
    p.setColor(g, QPalette::HighlightedText, letra);
  }
  lista_->setPalette(p);
}

}  // namespace kolmatra
