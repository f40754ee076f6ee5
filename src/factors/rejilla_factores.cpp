/*
 * Builds a grid of factor labels crossed by two groups of radio buttons and keeps the highlighted
 * cell in step with the chosen column and row. User clicks arrive through idClicked and programmed
 * ones through pulsar_columna and pulsar_fila; both end in clic, which runs the variant's steps
 * and then emits elegida. fijar_columna and fijar_fila move a group without passing through clic.
 * Positions count from 1 while the vectors behind them count from 0, so the accessors check the
 * range and subtract one.
 */
#include "factors/rejilla_factores.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace kolmatra {

namespace {

// A list may be shorter than the grid: a missing position gives an empty string, hence no caption
// or a blank cell. Only the upper end is checked, so the index must not be negative.
QString texto_en(const std::vector<QString>& textos, int i) {
  return i < static_cast<int>(textos.size()) ? textos[static_cast<std::size_t>(i)] : QString();
}

// Layout: headings on row 0, column captions on row 1, column buttons on
// row 2; row buttons in column 0, row captions in column 1; cells from
// (3, 2) on.
constexpr int fila_botones = 2;
constexpr int primera_fila = 3;
constexpr int primera_columna = 2;

}  // namespace

rejilla_factores::rejilla_factores(const forma_rejilla& forma, QWidget* padre)
    : QWidget(padre), forma_(forma) {
  disposicion_ = new QGridLayout(this);
  disposicion_->setContentsMargins(2, 2, 2, 2);
  disposicion_->setHorizontalSpacing(4);
  disposicion_->setVerticalSpacing(2);

  grupo_columnas_ = new QButtonGroup(this);
  grupo_filas_ = new QButtonGroup(this);

  auto* titulo_c = new QLabel(forma_.titulo_columnas, this);
  titulo_c->setObjectName(forma_.botones + QStringLiteral("titulo_c"));
  titulo_c->setAlignment(Qt::AlignCenter);
  titulo_c->setVisible(!forma_.titulo_columnas.isEmpty());
  disposicion_->addWidget(titulo_c, 0, primera_columna, 1, forma_.columnas);
  auto* titulo_f = new QLabel(forma_.titulo_filas, this);
  titulo_f->setObjectName(forma_.botones + QStringLiteral("titulo_f"));
  titulo_f->setWordWrap(true);
  titulo_f->setVisible(!forma_.titulo_filas.isEmpty());
  // Spans rows 0 to 2 and both left columns, the corner above the row buttons; the bottom
  // alignment sets it close to the rows.
  disposicion_->addWidget(titulo_f, 0, 0, fila_botones + 1, 2, Qt::AlignBottom | Qt::AlignLeft);
  encabezados_ = {titulo_c, titulo_f};

  for (int k = 1; k <= forma_.columnas; ++k) {
    auto* b = new QRadioButton(texto_en(forma_.textos_columnas, k - 1), this);
    b->setObjectName(forma_.botones + QStringLiteral("c%1").arg(k));
    // Ids start at 1, so checkedId is the position itself and 0 stays free to mean no choice. All
    // the radio buttons share one parent; the two groups are what lets a column and a row be
    // checked together.
    grupo_columnas_->addButton(b, k);
    botones_columnas_.push_back(b);
    disposicion_->addWidget(b, fila_botones, primera_columna + k - 1, Qt::AlignCenter);
    const QString rotulo = texto_en(forma_.rotulos_columnas, k - 1);
    QLabel* r = nullptr;
    if (!rotulo.isEmpty()) {
      r = new QLabel(rotulo, this);
      r->setObjectName(forma_.botones + QStringLiteral("rotulo_c%1").arg(k));
      r->setWordWrap(true);
      r->setAlignment(Qt::AlignCenter);
      // A grid layout does not grow a row for wrapped text: room for four lines.
      r->setMinimumHeight(4 * r->fontMetrics().lineSpacing());
      disposicion_->addWidget(r, 1, primera_columna + k - 1);
      encabezados_.push_back(r);
    }
    // Pushed even when null, so that index k - 1 finds the caption of button k.
    rotulos_columnas_.push_back(r);
  }
  for (int f = 1; f <= forma_.filas; ++f) {
    auto* b = new QRadioButton(texto_en(forma_.textos_filas, f - 1), this);
    b->setObjectName(forma_.botones + QStringLiteral("f%1").arg(f));
    grupo_filas_->addButton(b, f);
    botones_filas_.push_back(b);
    disposicion_->addWidget(b, primera_fila + f - 1, 0);
    const QString rotulo = texto_en(forma_.rotulos_filas, f - 1);
    QLabel* r = nullptr;
    if (!rotulo.isEmpty()) {
      r = new QLabel(rotulo, this);
      r->setObjectName(forma_.botones + QStringLiteral("rotulo_f%1").arg(f));
      r->setWordWrap(true);
      disposicion_->addWidget(r, primera_fila + f - 1, 1);
    }
    // Unlike the column captions, these stay out of encabezados_, because habilitar_fila switches
    // them row by row.
    rotulos_filas_.push_back(r);
  }
  for (int f = 1; f <= forma_.filas; ++f) {
    for (int c = 1; c <= forma_.columnas; ++c) {
      // Row by row, with the same formula as celda(): with 5 columns, row 2 and column 3 give 1 *
      // 5 + 2 = 7, the eighth text.
      const int i = (f - 1) * forma_.columnas + (c - 1);
      auto* l = new QLabel(texto_en(forma_.celdas, i), this);
      l->setObjectName(forma_.prefijo + QStringLiteral("c%1_f%2").arg(c).arg(f));
      l->setAlignment(Qt::AlignCenter);
      l->setFrameShape(QFrame::Box);
      l->setMinimumWidth(40);
      estilo(l, false);
      celdas_.push_back(l);
      disposicion_->addWidget(l, primera_fila + f - 1, primera_columna + c - 1);
    }
  }

  // Equal columns, so the captions wrap alike and the cells line up.
  for (int c = 0; c < forma_.columnas; ++c) {
    disposicion_->setColumnStretch(primera_columna + c, 1);
    disposicion_->setColumnMinimumWidth(primera_columna + c, 48);
  }

  // setChecked does not emit idClicked, so poner can change a group without running a choice. A
  // click on a button already checked does emit it, which is how the toggle variant sees a second
  // click.
  connect(grupo_columnas_, &QButtonGroup::idClicked, this, [this](int k) { clic(true, k); });
  connect(grupo_filas_, &QButtonGroup::idClicked, this, [this](int r) { clic(false, r); });
  // Comes last because it walks the button, caption and cell vectors, which must be full.
  habilitar(false);
}

rejilla_factores::~rejilla_factores() = default;

// checkedId is -1 when nothing is checked; the max turns that into 0.
int rejilla_factores::columna() const { return std::max(grupo_columnas_->checkedId(), 0); }
int rejilla_factores::fila() const { return std::max(grupo_filas_->checkedId(), 0); }

// No button has id 0, so k = 0 reaches the un-choosing part, as does any k the group does not
// have.
void rejilla_factores::poner(QButtonGroup* grupo, int k) {
  QAbstractButton* b = grupo->button(k);
  if (b) {
    b->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; un-choosing needs it off
  // for a moment.
  if (QAbstractButton* marcado = grupo->checkedButton()) {
    grupo->setExclusive(false);
    marcado->setChecked(false);
    grupo->setExclusive(true);
  }
}

void rejilla_factores::fijar_columna(int k) { poner(grupo_columnas_, k); }
void rejilla_factores::fijar_fila(int r) { poner(grupo_filas_, r); }

// clic is called by hand once the group holds k, the state a real click leaves. In the toggle
// variant, a call with the remembered k therefore un-chooses the button.
void rejilla_factores::pulsar_columna(int k) {
  if (k < 1 || k > forma_.columnas) return;
  fijar_columna(k);
  clic(true, k);
}

void rejilla_factores::pulsar_fila(int r) {
  if (r < 1 || r > forma_.filas) return;
  fijar_fila(r);
  clic(false, r);
}

void rejilla_factores::clic(bool es_columna, int k) {
  switch (forma_.variante) {
    case variante_rejilla::simple:
      limpiar();
      resaltar_cruce();
      break;
    case variante_rejilla::alterna: {
      // The memory is set only by a click that completes a crossing. Column 2 with no row leaves
      // it at 0; row 3 then highlights (2, 3) and sets memoria_fila_ to 3, while memoria_columna_
      // is still 0. Row 3 again un-chooses the row and clears the cell, and column 2 stays chosen.
      int& memoria = es_columna ? memoria_columna_ : memoria_fila_;
      if (k == memoria) {
        poner(es_columna ? grupo_columnas_ : grupo_filas_, 0);
        memoria = 0;
      }
      limpiar();
      if (columna() != 0 && fila() != 0) {
        resaltar_cruce();
        memoria = k;
      }
      break;
    }
    case variante_rejilla::bandejas:
      // The screen's step replaces limpiar() and is not added to it, so cells that it leaves alone
      // keep their highlight.
      if (limpieza_)
        limpieza_();
      else
        limpiar();
      if (reglas_) reglas_(es_columna, k);
      // The groups are read again here, so a rule that moves the choice with fijar_columna or
      // fijar_fila moves the highlight too. Calling pulsar_columna or pulsar_fila from a rule
      // would enter clic again.
      resaltar_cruce();
      break;
  }
  // Also sent when the toggle has just un-chosen k, so a receiver must read columna() and fila()
  // to know the resulting choice.
  emit elegida(es_columna, k);
}

void rejilla_factores::estilo(QLabel* l, bool resaltado) {
  QFont fuente = l->font();
  fuente.setBold(resaltado);
  l->setFont(fuente);
  QPalette paleta = l->palette();
  const QColor color = resaltado ? color_resaltado() : QColor(0, 0, 0);
  // The disabled group keeps the platform's grey, so a greyed grid looks greyed.
  paleta.setColor(QPalette::Active, QPalette::WindowText, color);
  paleta.setColor(QPalette::Inactive, QPalette::WindowText, color);
  l->setPalette(paleta);
}

QLabel* rejilla_factores::celda(int c, int f) const {
  if (c < 1 || c > forma_.columnas || f < 1 || f > forma_.filas) return nullptr;
  return celdas_[static_cast<std::size_t>((f - 1) * forma_.columnas + (c - 1))];
}

void rejilla_factores::limpiar() {
  for (QLabel* l : celdas_) estilo(l, false);
}

void rejilla_factores::resaltar(int c, int f) {
  if (QLabel* l = celda(c, f)) estilo(l, true);
}

void rejilla_factores::normal(int c, int f) {
  if (QLabel* l = celda(c, f)) estilo(l, false);
}

// The highlight has no variable of its own: it is read back from the label, so this test must
// match what estilo sets.
bool rejilla_factores::resaltada(int c, int f) const {
  const QLabel* l = celda(c, f);
  return l && l->font().bold() &&
         l->palette().color(QPalette::Active, QPalette::WindowText) == color_resaltado();
}

void rejilla_factores::resaltar_cruce() {
  if (columna() != 0 && fila() != 0) resaltar(columna(), fila());
}

void rejilla_factores::habilitar_fila(int r, bool si) {
  if (r < 1 || r > forma_.filas) return;
  const auto i = static_cast<std::size_t>(r - 1);
  botones_filas_[i]->setEnabled(si);
  if (rotulos_filas_[i]) rotulos_filas_[i]->setEnabled(si);
  // celda cannot return null here: r was checked above and c stays within the columns.
  for (int c = 1; c <= forma_.columnas; ++c) celda(c, r)->setEnabled(si);
}

// Uses the fijar_ setters, so no rules run, the memories stay as they are and elegida is not
// emitted. Cell (1, r) is highlighted directly and agrees with column 1, chosen at the end. Other
// rows keep their enabled state.
void rejilla_factores::activar_fila(int r) {
  if (r < 1 || r > forma_.filas) return;
  fijar_fila(r);
  habilitar_fila(r, true);
  limpiar();
  resaltar(1, r);
  for (QRadioButton* b : botones_columnas_) b->setEnabled(true);
  for (QWidget* w : encabezados_) w->setEnabled(true);
  fijar_columna(1);
}

void rejilla_factores::habilitar(bool si) {
  for (QWidget* w : encabezados_) w->setEnabled(si);
  for (QRadioButton* b : botones_columnas_) b->setEnabled(si);
  for (int f = 1; f <= forma_.filas; ++f) habilitar_fila(f, si);
}

void rejilla_factores::fijar_texto(int c, int f, const QString& texto) {
  if (QLabel* l = celda(c, f)) l->setText(texto);
}

// Passing an empty function brings back the plain clear.
void rejilla_factores::fijar_limpieza(std::function<void()> paso) { limpieza_ = std::move(paso); }

void rejilla_factores::fijar_reglas(std::function<void(bool, int)> reglas) { reglas_ = std::move(reglas); }

// Only the pointer is kept, so w must live as long as habilitar or activar_fila can be called. It
// takes the present state of the first column button, or is enabled when the grid has no columns.
void rejilla_factores::anadir_encabezado(QWidget* w) {
  if (!w) return;
  encabezados_.push_back(w);
  w->setEnabled(botones_columnas_.empty() || botones_columnas_.front()->isEnabled());
}

QRadioButton* rejilla_factores::boton_columna(int k) const {
  return k >= 1 && k <= forma_.columnas ? botones_columnas_[static_cast<std::size_t>(k - 1)] : nullptr;
}

QRadioButton* rejilla_factores::boton_fila(int r) const {
  return r >= 1 && r <= forma_.filas ? botones_filas_[static_cast<std::size_t>(r - 1)] : nullptr;
}

// Null for a row out of range, and also for a row built without a caption.
QLabel* rejilla_factores::rotulo_fila(int r) const {
  return r >= 1 && r <= forma_.filas ? rotulos_filas_[static_cast<std::size_t>(r - 1)] : nullptr;
}

QLabel* rejilla_factores::rotulo_columna(int k) const {
  return k >= 1 && k <= forma_.columnas ? rotulos_columnas_[static_cast<std::size_t>(k - 1)] : nullptr;
}

}  // namespace kolmatra
