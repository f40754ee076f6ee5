/*
 * Builds the glossary windows from a fixed table of four entries. mostrar_glosario chooses the
 * owner and passes the program folder on to abrir_glosario, which checks the number, creates the
 * window and shows it. The constructor settles every size before placing the window: the picture
 * box is fixed, the text box is fitted to its sentence, the window takes its size from both, and
 * only then can it be centred.
 */
#include "app/glosario.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <stdexcept>

#include "app/contexto.h"
#include "platform/rutas.h"

namespace kolmatra {

namespace {

constexpr int ancho_imagen = 200;
constexpr int alto_imagen = 150;
constexpr int ancho_texto = 300;

QString qtexto(const std::filesystem::path& ruta) { return QString::fromStdString(texto_utf8(ruta)); }

}  // namespace

const std::array<entrada_glosario, 4>& entradas_glosario() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // Titles and sentences hold accented letters and are read with fromUtf8; the window names are
  // plain ASCII.
  static const std::array<entrada_glosario, 4> entradas{{
      {"men1", "Intensidad Nominal", "Valor eficaz de la intensidad de corriente que circula por la línea.",
       "intensidadnominal.jpg"},
      {"men2", "Intensidad de Corto Circuito",
       "Valor nominal de la sobreintensidad de corriente capaz de cortar el dispositivo de "
       "protección del circuito (interruptor automático, fusible…). Tal sobreintensidad es "
       "producida por un defecto de aislamiento entre dos conductores activos del circuito.",
       "cortocircuito.jpg"},
      // Two blanks before "cuando", as the text has always read.
      {"men3", "Tiempo de disparo",
       "Tiempo necesario para la desconexión del circuito (por actuación de las protecciones)  "
       "cuando se produce un cortocircuito.",
       "tiempo.jpg"},
      {"men4", "Caida de Tensión",
       "Diferencia de tensión eficaz entre el origen y el final de la línea. Puede ser expresado "
       "en tanto por ciento respecto al valor del origen de línea.",
       "caida.jpg"},
  }};
  return entradas;
}

// Qt::Window keeps it a separate window although it has a parent; the parent only decides who
// deletes it and which window it stays above.
ventana_glosario::ventana_glosario(const entrada_glosario& entrada,
                                   const std::filesystem::path& carpeta_programa, QWidget* abridor,
                                   QWidget* propietario)
    : QWidget(propietario ? propietario : abridor, Qt::Window) {
  setObjectName(QString::fromLatin1(entrada.nombre));
  setWindowTitle(QString::fromUtf8(entrada.titulo));
  setWindowIcon(QIcon(qtexto(resolver_ruta(carpeta_programa, "kolmatra/kolmatra.ico"))));

  imagen_ = new QLabel(this);
  imagen_->setObjectName(QStringLiteral("imagen"));
  imagen_->setFixedSize(ancho_imagen, alto_imagen);
  imagen_->setAlignment(Qt::AlignCenter);
  imagen_->setFrameShape(QFrame::StyledPanel);
  const QPixmap foto(qtexto(resolver_ruta(carpeta_programa, std::string("imagenes/bt/") + entrada.imagen)));
  // Without a readable picture the framed box stays empty at the same size, so the layout does not
  // change.
  if (!foto.isNull()) {
    // contentsRect leaves out the frame, so the picture is not cut at the edges. With a frame one
    // pixel wide the room is 198 by 148, and a 400 by 400 picture becomes 148 by 148.
    imagen_->setPixmap(
        foto.scaled(imagen_->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  texto_ = new QTextEdit(this);
  texto_->setObjectName(QStringLiteral("texto"));
  texto_->setReadOnly(true);
  texto_->setFocusPolicy(Qt::NoFocus);
  texto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  texto_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  texto_->setPlainText(QString::fromUtf8(entrada.frase));
  texto_->setFixedWidth(ancho_texto);
  // Tall enough for the whole sentence, since there is no scroll bar.
  texto_->document()->setTextWidth(ancho_texto - 2 * texto_->frameWidth());
  // The sentence is laid out at the box's inner width first, because its height depends on where
  // the lines break. With a frame width of 1, a document 90 high gives 90 + 2 + 4 = 96 and the box
  // takes the picture's 150; one 170 high gives 176.
  const int alto = static_cast<int>(texto_->document()->size().height()) + 2 * texto_->frameWidth() + 4;
  texto_->setFixedHeight(std::max(alto, alto_imagen));

  auto* disposicion = new QHBoxLayout(this);
  disposicion->addWidget(imagen_, 0, Qt::AlignTop);
  disposicion->addWidget(texto_, 0, Qt::AlignTop);
  setFixedSize(sizeHint());

  // Centred over the window that opened it, or on the screen.
  const QRect marco = (abridor && abridor->window()->isVisible())
                          ? abridor->window()->frameGeometry()
                          : (screen() ? screen()->availableGeometry() : QRect());
  // The difference of the two centres is the new top-left corner: a centre at (500, 400) and a
  // half size of (260, 75) give (240, 325).
  if (marco.isValid()) move(marco.center() - rect().center());
}

ventana_glosario* abrir_glosario(int numero, const std::filesystem::path& carpeta_programa, QWidget* abridor,
                                 QWidget* propietario) {
  // Numbers count from 1 and the array from 0, so 4 reads index 3; anything outside 1 to 4 throws
  // before a window is made.
  if (numero < 1 || numero > 4) throw std::out_of_range("glosario: ventana inexistente");
  auto* ventana = new ventana_glosario(entradas_glosario()[static_cast<std::size_t>(numero - 1)],
                                       carpeta_programa, abridor, propietario);
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  ventana->show();
  // The window deletes itself on closing, so the pointer must not be used after that.
  return ventana;
}

ventana_glosario* mostrar_glosario(contexto& ctx, int numero, QWidget* abridor) {
  QWidget* propietario = ctx.principal;
  if (abridor) {
    // Calculation screens are dialogs too, but modeless, so they fail isModal and the main window
    // remains the owner. A modal dialog blocks windows that are not its own children.
    auto* dialogo = qobject_cast<QDialog*>(abridor->window());
    if (dialogo && dialogo->isModal()) propietario = dialogo;
  }
  return abrir_glosario(numero, ctx.estado.directorio_p, abridor, propietario);
}

}  // namespace kolmatra
