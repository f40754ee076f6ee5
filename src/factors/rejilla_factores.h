#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QRadioButton;

namespace kolmatra {

// How a click on a button of either group makes the choice.
enum class variante_rejilla {
  simple,    // clear the highlight, highlight the crossing cell
  alterna,   // the same with a last-highlight memory per group: a second
             // click on the button that made the highlight un-chooses it
  bandejas,  // the screen's own clearing step, then its rules, then the highlight
};

// What one grid shows. Columns and rows are counted from 1.
struct forma_rejilla {
  int columnas = 0;
  int filas = 0;
  // Cell texts row by row: row 1 columns 1..n, then row 2, and so on.
  std::vector<QString> celdas;
  // Cells are named prefijo + "c<column>_f<row>" ("et_c1_f1", "et_t1_c4_f5").
  QString prefijo = QStringLiteral("et_");
  // Buttons are named botones + "c<k>" and botones + "f<r>"; headings
  // botones + "titulo_c"/"titulo_f", captions botones + "rotulo_c<k>"/"rotulo_f<r>".
  QString botones = QStringLiteral("op_");
  variante_rejilla variante = variante_rejilla::simple;
  // Headings over the column buttons and over the row buttons; empty: none.
  QString titulo_columnas;
  QString titulo_filas;
  // Captions carried by the buttons themselves ("2", "12"); empty: no text.
  std::vector<QString> textos_columnas;
  std::vector<QString> textos_filas;
  // Captions in labels beside textless buttons; empty: none.
  std::vector<QString> rotulos_columnas;
  std::vector<QString> rotulos_filas;
};

// The read-only table of factor texts through which the user picks one case
// of a regulation table: a column group and a row group of radio buttons,
// the crossing cell bold in the highlight colour. It computes nothing and
// writes nothing to the record; the screen reads the two choices.
// Everything starts disabled, nothing chosen, memories 0.
class rejilla_factores final : public QWidget {
  Q_OBJECT

 public:
  static QColor color_resaltado() { return QColor(213, 0, 106); }

  explicit rejilla_factores(const forma_rejilla& forma, QWidget* padre = nullptr);
  ~rejilla_factores() override;
  rejilla_factores(const rejilla_factores&) = delete;
  rejilla_factores& operator=(const rejilla_factores&) = delete;

  int columnas() const { return forma_.columnas; }
  int filas() const { return forma_.filas; }

  // The groups' values: 0 when nothing is chosen, else the button's position.
  int columna() const;
  int fila() const;

  // As the user's click on button k (0 runs nothing): the group's value
  // becomes k and the variant's choice runs. Preselecting is this call.
  void pulsar_columna(int k);
  void pulsar_fila(int r);
  // Sets a group's value without running any choice; 0 un-chooses it.
  void fijar_columna(int k);
  void fijar_fila(int r);

  // Every cell back to normal.
  void limpiar();
  // When both groups have a choice, the crossing cell is highlighted.
  void resaltar_cruce();
  void resaltar(int c, int f);
  void normal(int c, int f);
  bool resaltada(int c, int f) const;

  // Enables the row's button, its caption and its cells.
  void habilitar_fila(int r, bool si = true);
  // Row activation: choose row r, enable it, highlight (1, r), enable the
  // column group and choose column 1.
  void activar_fila(int r);
  // Cells, headings and both groups together.
  void habilitar(bool si);

  // A cell keeps a changed text for the rest of the grid's life.
  void fijar_texto(int c, int f, const QString& texto);

  // Last-highlight memories of the toggle variant.
  int memoria_columna() const { return memoria_columna_; }
  int memoria_fila() const { return memoria_fila_; }

  // Tray variant: the clearing step run first on every click (the plain
  // clear when unset), and the rules run after it, before the highlight,
  // with whether the click was on the column group and the position.
  void fijar_limpieza(std::function<void()> paso);
  void fijar_reglas(std::function<void(bool columna, int k)> reglas);

  // Labels and headings that the screen places itself but that belong to
  // the grid: enabled and disabled with it.
  void anadir_encabezado(QWidget* w);

  QLabel* celda(int c, int f) const;
  QRadioButton* boton_columna(int k) const;
  QRadioButton* boton_fila(int r) const;
  QLabel* rotulo_fila(int r) const;
  QLabel* rotulo_columna(int k) const;
  QGridLayout* disposicion() const { return disposicion_; }

 signals:
  // After a click's choice has run.
  void elegida(bool columna, int k);

 private:
  void clic(bool columna, int k);
  void poner(QButtonGroup* grupo, int k);
  void estilo(QLabel* l, bool resaltado);

  forma_rejilla forma_;
  QGridLayout* disposicion_ = nullptr;
  QButtonGroup* grupo_columnas_ = nullptr;
  QButtonGroup* grupo_filas_ = nullptr;
  std::vector<QRadioButton*> botones_columnas_;
  std::vector<QRadioButton*> botones_filas_;
  std::vector<QLabel*> celdas_;
  std::vector<QLabel*> rotulos_columnas_;
  std::vector<QLabel*> rotulos_filas_;
  std::vector<QWidget*> encabezados_;
  int memoria_columna_ = 0;
  int memoria_fila_ = 0;
  std::function<void()> limpieza_;
  std::function<void(bool, int)> reglas_;
};

}  // namespace kolmatra
