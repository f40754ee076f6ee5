/*
 * Paints cables, schematics, glossary pictures, backgrounds and icons into QImages with QPainter.
 * Cable geometry is measured in core radii by medir, and the callers pick a scale that turns those
 * units into pixels. Painting goes back to front, so the order of calls decides what stays
 * visible. The helpers leave their pen, brush and font on the shared painter, so code that follows
 * them sets its own. dibujos_con_nombre ties output paths to functions that render on demand, and
 * guardar writes an image to disk. Text is measured and drawn with QFont, so a QGuiApplication
 * must exist before anything is rendered.
 */
#include "dibujos.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace recursos {

namespace {

constexpr double pi = std::numbers::pi;

// Ink for outlines and labels; rotular falls back to it when no colour is given.
const QColor tinta(0x1d, 0x2b, 0x44);
const QColor azul_marca(0x00, 0x40, 0x80);
const QColor rojo_marca(0xd5, 0x00, 0x6a);
// Filler between the cores of a round multi-core cable, seen in the valleys the cores leave open.
const QColor relleno_gris(0xa9, 0xa9, 0xa4);
// The protective conductor's insulation: green, drawn with yellow stripes.
const QColor verde_proteccion(0x3f, 0x9b, 0x3a);
const QColor amarillo_proteccion(0xf2, 0xd0, 0x1c);

// The size is in pixels, rounded and held at 6 or more, because setPixelSize rejects zero and
// negative sizes. 12.5 becomes 13 and 3 becomes 6.
QFont fuente(double puntos, bool negrita = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(6, static_cast<int>(std::lround(puntos))));
  f.setBold(negrita);
  return f;
}

// The fill is required: a new QImage has undefined pixels, and the translucent shapes painted
// later would blend with them.
QImage lienzo(int ancho, int alto, QColor color = Qt::white) {
  QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  img.fill(color);
  return img;
}

// Render hints belong to the painter and not to the image, so a new QPainter needs this call
// before its first shape.
void preparar(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Opaque, so it must come before the drawing it lies behind.
void fondo_suave(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
  g.setColorAt(1, QColor(0xdf, 0xe6, 0xef));
  p.fillRect(r, g);
}

// With relieve, the gradient's centre sits up and to the left, which makes the light seem to come
// from there. The outline is centred on radius r, so the painted disc is larger than r by half the
// pen width; that width is 3 % of r but at least 0.6 px.
void disco(QPainter& p, QPointF c, double r, const QColor& color, bool relieve = true) {
  if (relieve) {
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(0.6, color);
    g.setColorAt(1, color.darker(130));
    p.setBrush(g);
  } else {
    p.setBrush(color);
  }
  p.setPen(QPen(color.darker(170), std::max(0.6, r * 0.03)));
  p.drawEllipse(c, r, r);
}

// The hole is cut out of the path instead of being painted over, so what was drawn inside
// r_interior stays visible. Needs 0 <= r_interior < r_exterior: the quotient of the two becomes a
// gradient position, which must lie between 0 and 1.
void anillo(QPainter& p, QPointF c, double r_interior, double r_exterior, const QColor& color) {
  QPainterPath camino;
  camino.addEllipse(c, r_exterior, r_exterior);
  QPainterPath hueco;
  hueco.addEllipse(c, r_interior, r_interior);
  QRadialGradient g(c, r_exterior);
  // Gradient positions count from the centre, so the shading is squeezed into the ring's own
  // width. With radii 0.72 and 1 the stops fall at 0.72, 0.86 and 1: dark, light, dark.
  g.setColorAt(r_interior / r_exterior, color.darker(112));
  g.setColorAt((r_interior / r_exterior + 1) / 2, color.lighter(112));
  g.setColorAt(1, color.darker(125));
  p.setPen(QPen(color.darker(160), std::max(0.6, (r_exterior - r_interior) * 0.05)));
  p.setBrush(g);
  p.drawPath(camino.subtracted(hueco));
}

// Conductor of radius r: solid, or its wires in rings (1 + 6 + 12 + ...).
void conductor(QPainter& p, QPointF c, double r, const construccion& f) {
  if (f.clase == 1) {
    disco(p, c, r, f.color_conductor);
    return;
  }
  // Two rings give 1 + 6 + 12 = 19 wires and three give 37. A row across the centre holds 2 *
  // anillos + 1 wires, hence rh: for r = 10 and two rings rh is 2, the outer ring's centres lie at
  // 8 and its wires end exactly at 10.
  const int anillos = f.clase == 2 ? 2 : 3;
  const double rh = r / (2 * anillos + 1);
  // A dark disc under the wires, so that the gaps between them read as shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(f.color_conductor.darker(150));
  p.drawEllipse(c, r, r);
  disco(p, c, rh, f.color_conductor);
  for (int k = 1; k <= anillos; ++k) {
    const int n = 6 * k;
    for (int i = 0; i < n; ++i) {
      // Six wires per ring number fit because the circumference grows in step with the ring. The
      // extra 0.2 rad per ring keeps the wires from lining up in spokes.
      const double a = 2 * pi * i / n + k * 0.2;
      disco(p, c + QPointF(std::cos(a), std::sin(a)) * (2 * k * rh), rh, f.color_conductor);
    }
  }
}

// One insulated core: conductor, mica tape, insulation.
void nucleo(QPainter& p, QPointF c, double r, const QColor& aislamiento, const construccion& f) {
  // Works from the outside in: the insulation takes the outer 28 % of the radius, and the mica and
  // the conductor then share the inner 72 %.
  anillo(p, c, r * 0.72, r, aislamiento);
  // The protective core is recognised by its colour alone, so its stripes depend on the caller
  // passing exactly this constant.
  if (aislamiento == verde_proteccion) {
    // Two yellow bands of the green-yellow insulation.
    QPainterPath hueco;
    hueco.addEllipse(c, r * 0.72, r * 0.72);
    const QRectF caja_anillo(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt measures these angles in degrees, counter-clockwise from three o'clock. The sectors cover
    // 20 to 110 and 200 to 290, so half of the ring turns yellow; subtracting the hole keeps the
    // yellow off the conductor.
    for (double inicio : {20.0, 200.0}) {
      QPainterPath sector;
      sector.moveTo(c);
      sector.arcTo(caja_anillo, inicio, 90);
      sector.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(amarillo_proteccion);
      p.drawPath(sector.subtracted(hueco));
    }
  }
  double rc = r * 0.72;
  // The tape takes its thickness from the conductor and not from the insulation: the conductor's
  // radius drops from 0.72 r to 0.648 r, and the core's outer size stays the same.
  if (f.mica) {
    anillo(p, c, rc * 0.9, rc, QColor(0xc9, 0xa8, 0x4c));
    rc *= 0.9;
  }
  conductor(p, c, rc, f);
}

// One colour per core, in drawing order. Callers index the result up to n - 1 and the longest
// fixed list has five entries, so n must not exceed 5 unless haz is set.
std::vector<QColor> colores_nucleos(int n, const construccion& f) {
  const QColor marron(0x7a, 0x4a, 0x2a), negro(0x2a, 0x2a, 0x2c), gris(0x8f, 0x93, 0x96),
      azul(0x2b, 0x5f, 0xb8), verde = verde_proteccion;
  // Tested before the counts because a bundle has the same near-black cores whatever their number.
  // Green never appears in it, so no core gets the yellow stripes.
  if (f.haz) return std::vector<QColor>(static_cast<std::size_t>(n), QColor(0x24, 0x24, 0x26));
  if (n == 1) return {f.color_aislamiento};
  if (n == 2) return {marron, azul};
  if (n == 3) return {marron, azul, verde};
  if (n == 4) return {marron, negro, gris, azul};
  return {verde, azul, marron, negro, gris};
}

// Radius of the circle through the centres of n touching cores of radius r.
double radio_corona(int n, double r) {
  // A lone core sits in the middle. The general formula would divide by sin(pi), which is
  // practically zero.
  if (n <= 1) return 0;
  if (n == 2) return r;
  // Neighbouring centres are 2r apart, and that chord equals 2R sin(pi / n). With r = 1, three
  // cores give 1.155 and four give 1.414.
  return r / std::sin(pi / n);
}

// Sets as many wires side by side as the circle holds: its circumference divided by the wire's
// diameter, rounded down, and at least 8. For an armoured three-core cable the circle is 2.555 and
// the wire 0.105, so 76 wires are drawn. Rounding down leaves the remainder as small gaps;
// r_alambre must be above zero.
void cadena_alambres(QPainter& p, QPointF c, double radio, double r_alambre, const QColor& color) {
  const int n = std::max(8, static_cast<int>(std::floor(pi * radio / r_alambre)));
  for (int i = 0; i < n; ++i) {
    const double a = 2 * pi * i / n;
    disco(p, c + QPointF(std::cos(a), std::sin(a)) * radio, r_alambre, color);
  }
}

// A dark copper ring with lighter slanted strokes over it. The ring comes first, as anillo would
// otherwise cover the strokes and replace their pen.
void trenza(QPainter& p, QPointF c, double r_int, double r_ext) {
  const QColor cobre(0xc8, 0x75, 0x33);
  anillo(p, c, r_int, r_ext, cobre.darker(115));
  p.setPen(QPen(cobre.lighter(130), std::max(0.5, (r_ext - r_int) * 0.25)));
  const int n = 48;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * pi * i / n;
    // The outer end runs 0.08 rad ahead of the inner one. Strokes start 0.131 rad apart (2 pi /
    // 48), so they slant without crossing.
    const QPointF u(std::cos(a), std::sin(a)), v(std::cos(a + 0.08), std::sin(a + 0.08));
    p.drawLine(c + u * r_int, c + v * r_ext);
  }
}

// Text wraps inside r but is not clipped to it, so a label too large for its rectangle spills
// over. The caller has to choose alto to fit.
void rotular(QPainter& p, const QRectF& r, const QString& texto, double alto, bool negrita = true,
             const QColor& color = tinta, int alineacion = Qt::AlignCenter) {
  p.setFont(fuente(alto, negrita));
  p.setPen(color);
  p.drawText(r, alineacion | Qt::TextWordWrap, texto);
}

// Radius of a round cable of n cores of radius 1, outside the sheath.
struct medidas_cable {
  // corona is the radius to the centres of the cores; the others are the outer radii of successive
  // layers, from the inside out. An absent layer repeats the radius before it, so the values never
  // decrease and a difference between neighbours tells whether a layer exists.
  double corona, ensamble, asiento, pantalla, armadura, exterior;
};

// Adds up the layers from the cores outwards. Three cores with only a sheath: corona 1.155,
// ensamble 2.155, then 2.305 with the filler for asiento, pantalla and armadura, and exterior
// 2.585. A single sheathed core goes from 1 straight to 1.32.
medidas_cable medir(const construccion& f) {
  medidas_cable m{};
  const int n = f.conductores;
  m.corona = radio_corona(n, 1.0);
  m.ensamble = m.corona + 1.0;
  double r = m.ensamble;
  if (n > 1 && !f.haz) r += 0.15;  // filler
  // Armour over several cores brings a bedding even when asiento is not set; a single core gets
  // one only when asiento asks for it. dibujar_redondo subtracts the same 0.14 to find the
  // bedding's inner edge, so the two numbers must change together.
  if (f.asiento || (f.arm != armadura::ninguna && n > 1)) r += 0.14;
  m.asiento = r;
  if (f.pantalla) r += 0.12;
  m.pantalla = r;
  // Room for one layer of the armour wires that dibujar_redondo centres 0.11 out with radius
  // 0.105; they span 0.005 to 0.215 of it.
  if (f.arm == armadura::alambres_acero || f.arm == armadura::alambres_aluminio) r += 0.22;
  if (f.arm == armadura::fleje_acero) r += 0.12;
  m.armadura = r;
  if (f.cubierta) r += n > 1 ? 0.28 : 0.32;
  m.exterior = r;
  return m;
}

// Paints from the sheath inwards, each full disc covering the middle of what came before, so the
// blocks cannot be reordered. c is in pixels and escala is the number of pixels per core radius,
// the unit medir works in.
void dibujar_redondo(QPainter& p, QPointF c, double escala, const cable& cab) {
  const construccion& f = cab.forma;
  const medidas_cable m = medir(f);
  const int n = f.conductores;

  if (f.cubierta) anillo(p, c, m.armadura * escala, m.exterior * escala, f.color_cubierta);
  if (f.arm == armadura::alambres_acero || f.arm == armadura::alambres_aluminio) {
    const QColor metal =
        f.arm == armadura::alambres_acero ? QColor(0x8c, 0x92, 0x99) : QColor(0xc4, 0xc9, 0xce);
    // A dark backing under the wires, down to the centre: it shows in the gaps between them, and
    // the inner layers cover the rest.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(c, m.armadura * escala, m.armadura * escala);
    cadena_alambres(p, c, (m.pantalla + 0.11) * escala, 0.105 * escala, metal);
  } else if (f.arm == armadura::fleje_acero) {
    anillo(p, c, m.pantalla * escala, m.armadura * escala, QColor(0x7f, 0x86, 0x8c));
  }
  if (f.pantalla) trenza(p, c, m.asiento * escala, m.pantalla * escala);
  // True when medir added filler or bedding. The grey disc then fills the space between the cores;
  // without it the armour's dark backing or the picture's background would show through.
  if (m.asiento > m.ensamble) {
    p.setPen(QPen(relleno_gris.darker(140), 0.8));
    p.setBrush(relleno_gris);
    p.drawEllipse(c, m.asiento * escala, m.asiento * escala);
    // The bedding is the outermost 0.14 of the grey disc. An armoured single core without asiento
    // does not get this far, because medir added nothing for it.
    if (f.asiento || f.arm != armadura::ninguna)
      anillo(p, c, (m.asiento - 0.14) * escala, m.asiento * escala, QColor(0x3a, 0x3a, 0x3c));
  }

  const std::vector<QColor> colores = colores_nucleos(n, f);
  for (int i = 0; i < n; ++i) {
    // y grows downwards, so -pi/2 is the top and the cores follow clockwise. Four cores are turned
    // 45° to sit as a square, the first at the upper right. With one core the ring's radius is
    // zero and the angle has no effect.
    const double a = -pi / 2 + 2 * pi * i / n + (n == 4 ? pi / 4 : 0);
    const QPointF centro = c + QPointF(std::cos(a), std::sin(a)) * (m.corona * escala);
    nucleo(p, centro, escala, colores[static_cast<std::size_t>(i)], f);
    if (f.haz) {
      // Aerial bundles identify their cores by raised ribs.
      p.setPen(QPen(QColor(0x55, 0x55, 0x58), std::max(1.0, escala * 0.06)));
      // Core i carries i + 1 ribs, so the first has one and the third has three. They are centred
      // on the side facing the middle of the bundle: for i = 2 the offsets are -0.18, 0 and 0.18
      // rad.
      for (int k = 0; k <= i; ++k) {
        const double b = a + pi + (k - i / 2.0) * 0.18;
        p.drawLine(centro + QPointF(std::cos(b), std::sin(b)) * (escala * 0.86),
                   centro + QPointF(std::cos(b), std::sin(b)) * (escala * 1.0));
      }
    }
  }
  if (f.hilo_mando) {
    // The red control wire in the outer valley between two cores.
    const double rm = 0.35, d = m.corona, t = 1.0 + rm;
    // The outer root of rho² - d·rho + d² - t² = 0, which is the law of cosines with 60° between
    // the valley and its two cores, the three-core layout. There d = 1.155 and t = 1.35 give rho =
    // 1.484, so the wire ends at 1.834, inside the cores' 2.155. The max keeps the square root
    // real when the ring is wide, as at d = 1.70.
    const double rho = (d + std::sqrt(std::max(0.0, d * d - 4 * (d * d - t * t)))) / 2;
    // Half a step past the top: for three cores -30°, midway between the first core and the
    // second.
    const double a = -pi / 2 + pi / n;
    const QPointF centro = c + QPointF(std::cos(a), std::sin(a)) * (rho * escala);
    // A copy, so that the conductor class changes for this wire alone: 19 strands at most at this
    // small size, whatever class the main cores have.
    construccion fino = f;
    fino.clase = 2;
    nucleo(p, centro, rm * escala, QColor(0xc8, 0x1e, 0x1e), fino);
  }
}

// Cores in a row inside a rounded sheath, in the same units as dibujar_redondo. It does not
// consult the armour, screen, bedding or control wire of the construction.
void dibujar_plano(QPainter& p, QPointF c, double escala, const cable& cab) {
  const construccion& f = cab.forma;
  const int n = f.conductores;
  const double grosor = 0.3;
  // Half the width is n core radii plus the 0.3 wall, so three cores need 6.6 by 2.6 units.
  // seccion_cable repeats these sums to choose its scale and must follow any change here.
  const QRectF funda(c.x() - (n + grosor) * escala, c.y() - (1 + grosor) * escala, 2 * (n + grosor) * escala,
                     2 * (1 + grosor) * escala);
  QLinearGradient g(funda.topLeft(), funda.bottomLeft());
  g.setColorAt(0, f.color_cubierta.lighter(150));
  g.setColorAt(0.5, f.color_cubierta);
  g.setColorAt(1, f.color_cubierta.darker(120));
  p.setPen(QPen(f.color_cubierta.darker(160), 1));
  p.setBrush(g);
  // Corner radii of half the height turn both ends into semicircles.
  p.drawRoundedRect(funda, (1 + grosor) * escala, (1 + grosor) * escala);
  const std::vector<QColor> colores = colores_nucleos(n, f);
  for (int i = 0; i < n; ++i) {
    // Centres lie two radii apart and balanced around c: -2, 0 and 2 for three cores.
    const QPointF centro(c.x() + (2 * i - (n - 1)) * escala, c.y());
    // Slightly under full size, so that a thin line of sheath separates neighbouring cores.
    nucleo(p, centro, escala * 0.97, colores[static_cast<std::size_t>(i)], f);
  }
}

}  // namespace

// A cross-section fitted to the given size. With con_rotulo, the bottom 16 % is kept for the name
// and the cable is centred and scaled in what remains.
QImage seccion_cable(const cable& c, int ancho, int alto, bool con_rotulo) {
  QImage img = lienzo(ancho, alto);
  QPainter p(&img);
  preparar(p);
  fondo_suave(p, img.rect());
  const double alto_rotulo = con_rotulo ? alto * 0.16 : 0;
  const QRectF zona(0, 0, ancho, alto - alto_rotulo);
  const QPointF centro = zona.center();
  const construccion& f = c.forma;
  if (f.plano) {
    // The tighter direction wins. Three cores in a 200 by 100 zone: 200 * 0.86 / 6.6 = 26.1
    // against 100 * 0.8 / 2.6 = 30.8, so the width decides and the scale is 26.1.
    const double escala =
        std::min(zona.width() * 0.86 / (2 * (f.conductores + 0.3)), zona.height() * 0.8 / 2.6);
    dibujar_plano(p, centro, escala, c);
  } else {
    const medidas_cable m = medir(f);
    // Dividing by the outer radius makes cables of any construction fill the same 84 % of the
    // shorter side, so pictures of different cables are not to a common scale.
    const double escala = std::min(zona.width(), zona.height()) * 0.42 / m.exterior;
    // The shadow is one full disc, which would show between the cores of an unsheathed bundle.
    if (!f.haz) {
      // Soft shadow under the cable.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 40));
      p.drawEllipse(centro + QPointF(escala * 0.12, escala * 0.18), m.exterior * escala, m.exterior * escala);
    }
    dibujar_redondo(p, centro, escala, c);
  }
  if (con_rotulo) {
    rotular(p, QRectF(4, alto - alto_rotulo, ancho - 8, alto_rotulo), designacion(c.nombre),
            alto_rotulo * 0.42);
  }
  return img;
}

// Shows the cable stripped in steps from left to right: sheath, armour or screen, insulated cores,
// bare conductors. Filler, mica and the control wire do not appear in this view.
QImage vista_lateral(const cable& c, int ancho, int alto) {
  QImage img = lienzo(ancho, alto);
  QPainter p(&img);
  preparar(p);
  fondo_suave(p, img.rect());
  const construccion& f = c.forma;
  const int n = f.conductores;
  const double medio = alto / 2.0;
  const double radio = alto * 0.30;
  const double x0 = ancho * 0.04, x_cubierta = ancho * 0.46, x_armadura = ancho * 0.56,
               x_aislamiento = ancho * 0.80, x_fin = ancho * 0.95;
  // A horizontal cylinder from xa to xb around the axis yc; the highlight above the middle gives
  // it the roundness.
  auto banda = [&](double xa, double xb, double yc, double r, const QColor& color) {
    QLinearGradient g(0, yc - r, 0, yc + r);
    g.setColorAt(0, color.darker(125));
    g.setColorAt(0.35, color.lighter(140));
    g.setColorAt(1, color.darker(140));
    p.setPen(QPen(color.darker(170), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(xa, yc - r, xb - xa, 2 * r), r * 0.25, r * 0.25);
  };
  // The left edge of the next layer. Each layer present moves it to its own right end, so when one
  // is missing the following layer starts further left and no gap opens.
  double x_nucleos = x0;
  if (f.cubierta) {
    banda(x0, x_cubierta, medio, radio, f.color_cubierta);
    x_nucleos = x_cubierta;
  }
  // Armour and screen share one band; when a cable has both, the screen's copper colour wins.
  if (f.arm != armadura::ninguna || f.pantalla) {
    const QColor metal = f.pantalla                             ? QColor(0xc8, 0x75, 0x33)
                         : f.arm == armadura::alambres_aluminio ? QColor(0xc4, 0xc9, 0xce)
                                                                : QColor(0x8c, 0x92, 0x99);
    // Starts 2 px inside the previous layer to hide the seam left by the rounded corners. The core
    // bands do the same.
    banda(x_nucleos - 2, x_armadura, medio, radio * 0.9, metal);
    p.setPen(QPen(metal.darker(150), 1));
    for (double x = x_nucleos; x < x_armadura; x += radio * 0.18)
      p.drawLine(QPointF(x, medio - radio * 0.9), QPointF(x + radio * 0.35, medio + radio * 0.9));
    x_nucleos = x_armadura;
  }
  const std::vector<QColor> colores = colores_nucleos(n, f);
  // Cores get thinner as their number grows: 0.72 of radio for one or two, 0.567 for three, 0.34
  // for five.
  const double r_nucleo = n == 1 ? radio * 0.72 : std::min(radio * 0.72, 1.7 * radio / n);
  for (int i = 0; i < n; ++i) {
    // Spreads the axes evenly around the middle. With three cores they are 0.633 radio apart while
    // each is 1.133 thick, so every core partly covers the one drawn before it.
    const double yc = n == 1 ? medio : medio + (i - (n - 1) / 2.0) * (2 * radio * 0.95 / n) * 1.0;
    // Staggers the stripped ends so that each conductor can be told apart. At a width of 400 three
    // cores are shortened by 12, 6 and 0 px.
    const double escalon = (n - 1 - i) * ancho * 0.015;
    const QColor color = colores[static_cast<std::size_t>(i)];
    banda(x_nucleos - 2, x_aislamiento - escalon, yc, r_nucleo, color);
    if (color == verde_proteccion) {
      // The yellow stripes wound along the green-yellow insulation.
      p.save();
      // The slanted stripes start before the core and run past its end, so they are clipped to it.
      // The save and restore around them lift the clip again; otherwise the conductor and the
      // remaining cores would be cut off.
      p.setClipRect(
          QRectF(x_nucleos - 2, yc - r_nucleo, x_aislamiento - escalon - x_nucleos + 2, 2 * r_nucleo));
      p.setPen(QPen(amarillo_proteccion, r_nucleo * 0.6));
      for (double x = x_nucleos - 2 * r_nucleo; x < x_aislamiento - escalon; x += r_nucleo * 2.2)
        p.drawLine(QPointF(x, yc + r_nucleo), QPointF(x + r_nucleo * 1.2, yc - r_nucleo));
      p.restore();
    }
    banda(x_aislamiento - escalon - 1, x_fin - escalon, yc, r_nucleo * 0.62, f.color_conductor);
    // A solid conductor stays smooth; the others get short slanted strokes for the lay of their
    // wires.
    if (f.clase != 1) {
      p.setPen(QPen(f.color_conductor.darker(150), 0.7));
      for (double x = x_aislamiento - escalon; x < x_fin - escalon - 2; x += 3)
        p.drawLine(QPointF(x, yc - r_nucleo * 0.6), QPointF(x + 3, yc + r_nucleo * 0.6));
    }
  }
  return img;
}

namespace {

// Small drawing helpers for the schematics.
void flecha(QPainter& p, QPointF a, QPointF b, const QColor& color, double grosor = 2) {
  // The tip is exactly at b, with a head 9 px long and 9 px wide at its base whatever the line's
  // length. From (0, 0) to (20, 0) the rear corners fall at (11, 4.5) and (11, -4.5).
  p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double l = std::hypot(d.x(), d.y());
  // A shorter arrow has no usable direction, and at zero length the division below would fail;
  // only the line is drawn.
  if (l < 1) return;
  const QPointF u = d / l, v(-u.y(), u.x());
  QPolygonF punta;
  punta << b << b - u * 9 + v * 4.5 << b - u * 9 - v * 4.5;
  p.setBrush(color);
  p.drawPolygon(punta);
}

// The roof takes the top 35 % of r and its eaves reach 6 px beyond both sides, so the drawing is
// wider than the rectangle given.
void casa(QPainter& p, const QRectF& r, const QColor& color = QColor(0xf3, 0xe6, 0xcf),
          bool ventanas = true) {
  p.setPen(QPen(tinta, 1.6));
  p.setBrush(color);
  p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.65));
  QPolygonF tejado;
  tejado << QPointF(r.left() - 6, r.top() + r.height() * 0.35) << QPointF(r.center().x(), r.top())
         << QPointF(r.right() + 6, r.top() + r.height() * 0.35);
  p.setBrush(QColor(0xb2, 0x4a, 0x3a));
  p.drawPolygon(tejado);
  if (!ventanas) return;
  p.setBrush(QColor(0x9c, 0xc7, 0xe8));
  const double w = r.width() * 0.2;
  p.drawRect(QRectF(r.left() + w * 0.6, r.top() + r.height() * 0.5, w, w));
  p.drawRect(QRectF(r.right() - w * 1.6, r.top() + r.height() * 0.5, w, w));
}

// base is the foot of the pole. The crossarm sits at 92 % of alto, and the schematics place their
// overhead cables by that height.
void poste(QPainter& p, QPointF base, double alto) {
  p.setPen(QPen(QColor(0x6b, 0x4f, 0x35), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base, base - QPointF(0, alto));
  p.setPen(QPen(QColor(0x6b, 0x4f, 0x35), 3));
  p.drawLine(base - QPointF(12, alto * 0.92), base - QPointF(-12, alto * 0.92));
}

// Offsets are subtracted from base, so a negative x lies to the right: the arm, the lamp and its
// light all hang on that side.
void farola(QPainter& p, QPointF base, double alto) {
  p.setPen(QPen(QColor(0x44, 0x4b, 0x55), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(base, base - QPointF(0, alto));
  p.drawLine(base - QPointF(0, alto), base - QPointF(-16, alto - 4));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd8, 0x4a));
  p.drawEllipse(base - QPointF(-18, alto - 9), 7, 5);
  // Translucent, so that the background shows through the cone of light.
  p.setBrush(QColor(0xff, 0xe9, 0x8a, 90));
  QPolygonF luz;
  luz << base - QPointF(-18, alto - 12) << base + QPointF(4, -8) << base + QPointF(34, -8);
  p.drawPolygon(luz);
}

// The fitting loop measures in bold because rotular writes in bold by default; the two have to
// agree. It stops at 6 px, so a word too long even then no longer fits the width.
void caja(QPainter& p, const QRectF& r, const QString& texto,
          const QColor& relleno = QColor(0xe4, 0xec, 0xf7)) {
  p.setPen(QPen(tinta, 1.5));
  p.setBrush(relleno);
  p.drawRoundedRect(r, 4, 4);
  // The largest size up to 13 px at which the word fits inside the box.
  double alto = std::min(13.0, r.height() * 0.38);
  while (alto > 6 && QFontMetricsF(fuente(alto, true)).horizontalAdvance(texto) > r.width() - 6) alto -= 0.5;
  rotular(p, r, texto, alto);
}

// alto is the height of the whole picture and not the depth of the soil. Call it before the things
// that stand on the ground or run under it.
void terreno(QPainter& p, double y, double ancho, double alto) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc9, 0xa8, 0x78));
  p.drawRect(QRectF(0, y, ancho, alto - y));
  p.setPen(QPen(QColor(0x5d, 0x8a, 0x3a), 3));
  p.drawLine(QPointF(0, y), QPointF(ancho, y));
}

// The round caps reach half a line width past both ends, which closes the joint where a cable
// meets a box.
void linea_cable(QPainter& p, const QPolygonF& tramo, const QColor& color = QColor(0x22, 0x22, 0x22),
                 double grosor = 3) {
  p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(tramo);
}

// Covers the top 30 px whatever the picture's height, so the schematics call it last and keep
// their content below.
void titulo(QPainter& p, int ancho, const QString& texto) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0x40, 0x80, 225));
  p.drawRect(QRectF(0, 0, ancho, 30));
  rotular(p, QRectF(8, 0, ancho - 16, 30), texto, 15, true, Qt::white, Qt::AlignVCenter | Qt::AlignLeft);
}

// The canvas of a step I schematic (a pale sky) and of a glossary picture
// (the soft grey), handed to the body that draws on it.
template <class Cuerpo>
QImage esquema(int ancho, int alto, Cuerpo cuerpo) {
  QImage img = lienzo(ancho, alto);
  QPainter p(&img);
  preparar(p);
  QLinearGradient cielo(0, 0, 0, alto);
  cielo.setColorAt(0, QColor(0xe8, 0xf2, 0xfb));
  cielo.setColorAt(1, QColor(0xfb, 0xfd, 0xff));
  p.fillRect(img.rect(), cielo);
  // Bodies place things by fractions of w and h, so the layout follows the image size; the title
  // strip and the fixed font sizes do not.
  cuerpo(p, static_cast<double>(ancho), static_cast<double>(alto));
  return img;
}

// Same contract as esquema, except that the captions take their font size from h and grow with the
// picture.
template <class Cuerpo>
QImage glosario(int ancho, int alto, Cuerpo cuerpo) {
  QImage img = lienzo(ancho, alto);
  QPainter p(&img);
  preparar(p);
  fondo_suave(p, img.rect());
  cuerpo(p, static_cast<double>(ancho), static_cast<double>(alto));
  return img;
}

// Accent for the cable or quantity a picture is about; the logo has a red of its own.
const QColor rojo(0xc8, 0x1e, 0x1e);

QImage esquema_distributivas(int ancho, int alto) {
  return esquema(ancho, alto, [&](QPainter& p, double w, double h) {
    terreno(p, h * 0.72, w, h);
    caja(p, QRectF(w * 0.03, h * 0.46, w * 0.16, h * 0.26), QStringLiteral("CT"), QColor(0xd9, 0xd9, 0xd9));
    poste(p, QPointF(w * 0.34, h * 0.72), h * 0.42);
    poste(p, QPointF(w * 0.60, h * 0.72), h * 0.42);
    // The points at 0.33 h rest on the crossarms: 0.72 - 0.42 * 0.92 is about 0.334. If the poles'
    // height changes, these points must move with it.
    linea_cable(
        p, QPolygonF{QPointF(w * 0.19, h * 0.5), QPointF(w * 0.34, h * 0.33), QPointF(w * 0.47, h * 0.37),
                     QPointF(w * 0.60, h * 0.33), QPointF(w * 0.74, h * 0.42)});
    casa(p, QRectF(w * 0.74, h * 0.36, w * 0.22, h * 0.36));
    // Leaves the ground line at 0.72 h, runs at 0.86 h and comes up again under the house, which
    // marks it as the buried network.
    linea_cable(p,
                QPolygonF{QPointF(w * 0.12, h * 0.72), QPointF(w * 0.12, h * 0.86),
                          QPointF(w * 0.85, h * 0.86), QPointF(w * 0.85, h * 0.72)},
                rojo);
    rotular(p, QRectF(w * 0.3, h * 0.16, w * 0.45, h * 0.1), QStringLiteral("Red aérea (ITC-BT 06)"), 13);
    rotular(p, QRectF(w * 0.25, h * 0.87, w * 0.55, h * 0.1), QStringLiteral("Red subterránea (ITC-BT 07)"),
            13, true, Qt::white);
    titulo(p, ancho, QStringLiteral("Redes de distribución"));
  });
}

QImage esquema_alumbrado_exterior(int ancho, int alto) {
  return esquema(ancho, alto, [&](QPainter& p, double w, double h) {
    terreno(p, h * 0.74, w, h);
    caja(p, QRectF(w * 0.04, h * 0.5, w * 0.14, h * 0.24), QStringLiteral("CM"), QColor(0xd9, 0xd9, 0xd9));
    // Lamps at 0.34, 0.58 and 0.82 of the width. The trunk cable ends at the last one, and the
    // risers below repeat the same expression to meet each foot.
    for (int i = 0; i < 3; ++i) farola(p, QPointF(w * (0.34 + 0.24 * i), h * 0.74), h * 0.45);
    linea_cable(
        p, QPolygonF{QPointF(w * 0.11, h * 0.74), QPointF(w * 0.11, h * 0.86), QPointF(w * 0.82, h * 0.86)},
        rojo);
    for (int i = 0; i < 3; ++i)
      linea_cable(
          p, QPolygonF{QPointF(w * (0.34 + 0.24 * i), h * 0.86), QPointF(w * (0.34 + 0.24 * i), h * 0.74)},
          rojo, 2);
    rotular(p, QRectF(w * 0.02, h * 0.87, w * 0.96, h * 0.11),
            QStringLiteral("Alimentación subterránea o aérea (ITC-BT 09)"), 12, true, Qt::white);
    titulo(p, ancho, QStringLiteral("Alumbrado exterior"));
  });
}

// Link installation: the general supply line (lga) or the individual
// supply lines.
QImage esquema_enlace(int ancho, int alto, bool lga) {
  return esquema(ancho, alto, [&](QPainter& p, double w, double h) {
    // The floors are the boxes: a house without windows, every box below its roof.
    casa(p, QRectF(w * 0.30, h * 0.12, w * 0.62, h * 0.72), QColor(0xf6, 0xee, 0xdf), false);
    caja(p, QRectF(w * 0.04, h * 0.62, w * 0.16, h * 0.12), QStringLiteral("CGP"));
    caja(p, QRectF(w * 0.34, h * 0.68, w * 0.24, h * 0.12), QStringLiteral("Contadores"));
    // lga moves the emphasis: the supply to the meters is red and thick when it is set, and the
    // lines to the dwellings are when it is not. Captions and title follow the same flag.
    linea_cable(p, QPolygonF{QPointF(w * 0.20, h * 0.68), QPointF(w * 0.34, h * 0.74)},
                lga ? rojo : QColor(0x33, 0x33, 0x33), lga ? 4 : 3);
    // Heights of the dwellings' centres, lowest first. Each box reaches 0.045 h up and down, so
    // they span 0.70 to 0.79, 0.57 to 0.66 and 0.44 to 0.53, all under the roof, which ends at
    // 0.372.
    const double pisos[] = {0.745, 0.615, 0.485};
    for (int i = 0; i < 3; ++i) {
      caja(p, QRectF(w * 0.72, h * (pisos[i] - 0.045), w * 0.16, h * 0.09), QStringLiteral("Vivienda"));
      // Each line leaves the meters 3 px lower than the last and climbs in its own column at 0.62,
      // 0.65 or 0.68 of the width, so the three do not run on top of one another.
      linea_cable(
          p,
          QPolygonF{QPointF(w * 0.58, h * 0.72 + i * 3), QPointF(w * (0.62 + 0.03 * i), h * 0.72 + i * 3),
                    QPointF(w * (0.62 + 0.03 * i), h * pisos[i]), QPointF(w * 0.72, h * pisos[i])},
          lga ? QColor(0x33, 0x33, 0x33) : rojo, lga ? 2 : 3.5);
    }
    rotular(p, QRectF(w * 0.02, h * 0.87, w * 0.96, h * 0.12),
            lga ? QStringLiteral("Línea general de alimentación (ITC-BT 14)")
                : QStringLiteral("Derivaciones individuales (ITC-BT 15)"),
            13, true, rojo, Qt::AlignLeft | Qt::AlignVCenter);
    titulo(p, ancho,
           lga ? QStringLiteral("Instalación de enlace: línea general")
               : QStringLiteral("Instalación de enlace: derivaciones"));
  });
}

QImage esquema_interiores(int ancho, int alto) {
  return esquema(ancho, alto, [&](QPainter& p, double w, double h) {
    p.setPen(QPen(tinta, 2));
    p.setBrush(QColor(0xfb, 0xf6, 0xec));
    p.drawRect(QRectF(w * 0.05, h * 0.16, w * 0.9, h * 0.78));
    caja(p, QRectF(w * 0.09, h * 0.3, w * 0.14, h * 0.3), QStringLiteral("Cuadro"));
    const QString usos[] = {QStringLiteral("Alumbrado"), QStringLiteral("Tomas"), QStringLiteral("Cocina"),
                            QStringLiteral("Motor")};
    for (int i = 0; i < 4; ++i) {
      // Rows at 0.24, 0.41, 0.58 and 0.75 of the height. All circuits start at the middle of the
      // panel's right edge and end at the middle of their own box.
      const double y = h * (0.24 + 0.17 * i);
      linea_cable(p, QPolygonF{QPointF(w * 0.23, h * 0.45), QPointF(w * 0.4, y), QPointF(w * 0.66, y)}, rojo,
                  2.5);
      caja(p, QRectF(w * 0.66, y - h * 0.055, w * 0.24, h * 0.11), usos[i]);
    }
    titulo(p, ancho, QStringLiteral("Instalaciones interiores o receptoras"));
  });
}

// The whole chain from the network to the receivers.
QImage esquema_total(int ancho, int alto) {
  return esquema(ancho, alto, [&](QPainter& p, double w, double h) {
    terreno(p, h * 0.8, w, h);
    poste(p, QPointF(w * 0.08, h * 0.8), h * 0.5);
    casa(p, QRectF(w * 0.3, h * 0.28, w * 0.36, h * 0.52));
    farola(p, QPointF(w * 0.86, h * 0.8), h * 0.45);
    // Starts at the pole's crossarm (0.8 - 0.5 * 0.92 = 0.34) and ends on the wall of the house,
    // whose left edge is at 0.3 w.
    linea_cable(
        p, QPolygonF{QPointF(w * 0.08, h * 0.34), QPointF(w * 0.2, h * 0.42), QPointF(w * 0.3, h * 0.62)});
    linea_cable(p,
                QPolygonF{QPointF(w * 0.5, h * 0.8), QPointF(w * 0.5, h * 0.9), QPointF(w * 0.86, h * 0.9),
                          QPointF(w * 0.86, h * 0.8)},
                rojo);
    flecha(p, QPointF(w * 0.2, h * 0.2), QPointF(w * 0.3, h * 0.3), azul_marca);
    rotular(p, QRectF(w * 0.02, h * 0.1, w * 0.9, h * 0.1), QStringLiteral("Elija el tipo de instalación"),
            14, true, azul_marca, Qt::AlignLeft | Qt::AlignVCenter);
    titulo(p, ancho, QStringLiteral("Tipos de instalación según el RBT"));
  });
}

QImage glosario_intensidad(int ancho, int alto) {
  return glosario(ancho, alto, [&](QPainter& p, double w, double h) {
    // The conductor is drawn first so that the white instrument covers its middle and appears
    // connected in series.
    linea_cable(p, QPolygonF{QPointF(w * 0.05, h * 0.5), QPointF(w * 0.95, h * 0.5)},
                QColor(0xc8, 0x75, 0x33), 6);
    p.setPen(QPen(tinta, 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(w * 0.5, h * 0.5), h * 0.17, h * 0.17);
    rotular(p, QRectF(w * 0.5 - h * 0.17, h * 0.33, h * 0.34, h * 0.34), QStringLiteral("A"), h * 0.18);
    flecha(p, QPointF(w * 0.12, h * 0.3), QPointF(w * 0.34, h * 0.3), rojo, 3);
    flecha(p, QPointF(w * 0.66, h * 0.3), QPointF(w * 0.88, h * 0.3), rojo, 3);
    rotular(p, QRectF(w * 0.1, h * 0.12, w * 0.26, h * 0.14), QStringLiteral("I"), h * 0.12, true, rojo);
    rotular(p, QRectF(0, h * 0.72, w, h * 0.2), QStringLiteral("I nominal (valor eficaz)"), h * 0.1);
  });
}

// The bolt runs from 0.34 to 0.66 of the height, just between the two conductors at 0.32 and 0.68,
// and the protection box sits over the upper one.
QImage glosario_cortocircuito(int ancho, int alto) {
  return glosario(ancho, alto, [&](QPainter& p, double w, double h) {
    linea_cable(p, QPolygonF{QPointF(w * 0.05, h * 0.32), QPointF(w * 0.95, h * 0.32)},
                QColor(0x7a, 0x4a, 0x2a), 6);
    linea_cable(p, QPolygonF{QPointF(w * 0.05, h * 0.68), QPointF(w * 0.95, h * 0.68)},
                QColor(0x2b, 0x5f, 0xb8), 6);
    QPolygonF rayo;
    rayo << QPointF(w * 0.62, h * 0.34) << QPointF(w * 0.56, h * 0.5) << QPointF(w * 0.63, h * 0.5)
         << QPointF(w * 0.57, h * 0.66) << QPointF(w * 0.72, h * 0.46) << QPointF(w * 0.65, h * 0.46)
         << QPointF(w * 0.7, h * 0.34);
    p.setPen(QPen(QColor(0xb0, 0x6a, 0x00), 1.5));
    p.setBrush(QColor(0xff, 0xc8, 0x20));
    p.drawPolygon(rayo);
    caja(p, QRectF(w * 0.12, h * 0.2, w * 0.18, h * 0.24), QStringLiteral("Prot."), QColor(0xf7, 0xe1, 0xe1));
    rotular(p, QRectF(0, h * 0.76, w, h * 0.2), QStringLiteral("Icc entre conductores activos"), h * 0.085);
  });
}

QImage glosario_tiempo(int ancho, int alto) {
  return glosario(ancho, alto, [&](QPainter& p, double w, double h) {
    const QPointF c(w * 0.5, h * 0.45);
    const double r = h * 0.32;
    p.setPen(QPen(tinta, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    for (int i = 0; i < 12; ++i) {
      // Twelve ticks 30° apart, kept inside the rim. Only their spacing matters, so it makes no
      // difference that the first lies at three o'clock.
      const double a = 2 * pi * i / 12;
      p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.82,
                 c + QPointF(std::cos(a), std::sin(a)) * r * 0.94);
    }
    p.setPen(QPen(rojo, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -r * 0.75));
    p.setPen(QPen(tinta, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(r * 0.45, r * 0.2));
    rotular(p, QRectF(0, h * 0.8, w, h * 0.18), QStringLiteral("t de disparo (s)"), h * 0.09);
  });
}

// Voltage falling along the line.
QImage glosario_caida(int ancho, int alto) {
  return glosario(ancho, alto, [&](QPainter& p, double w, double h) {
    linea_cable(p, QPolygonF{QPointF(w * 0.1, h * 0.72), QPointF(w * 0.9, h * 0.72)},
                QColor(0xc8, 0x75, 0x33), 5);
    p.setPen(QPen(azul_marca, 3));
    p.drawLine(QPointF(w * 0.1, h * 0.25), QPointF(w * 0.9, h * 0.45));
    p.setPen(QPen(tinta, 1.5, Qt::DashLine));
    p.drawLine(QPointF(w * 0.1, h * 0.25), QPointF(w * 0.9, h * 0.25));
    // Ends on the falling line: at 0.86 w it has dropped to 0.25 + 0.2 * 0.76 / 0.8 = 0.44 of the
    // height. A change to the slope has to move this arrow too.
    flecha(p, QPointF(w * 0.86, h * 0.25), QPointF(w * 0.86, h * 0.44), rojo, 2.5);
    rotular(p, QRectF(w * 0.02, h * 0.08, w * 0.3, h * 0.14), QStringLiteral("U origen"), h * 0.08, true,
            azul_marca);
    rotular(p, QRectF(w * 0.62, h * 0.48, w * 0.36, h * 0.14), QStringLiteral("U final"), h * 0.08, true,
            azul_marca);
    rotular(p, QRectF(w * 0.55, h * 0.24, w * 0.3, h * 0.16), QStringLiteral("ΔU"), h * 0.1, true, rojo);
    rotular(p, QRectF(0, h * 0.78, w, h * 0.18), QStringLiteral("ΔU = U origen − U final"), h * 0.08);
  });
}

QImage eleccion_conductor(bool unipolar, int ancho, int alto) {
  QImage img = lienzo(ancho, alto);
  QPainter p(&img);
  preparar(p);
  fondo_suave(p, img.rect());
  // A made-up catalogue entry goes through deducir_construccion, so the picture follows the same
  // rules as the catalogue's cables. The name, form and legend have to be set before that call,
  // since the construction is worked out from them.
  cable muestra;
  muestra.nombre = unipolar ? QStringLiteral("Unipolares") : QStringLiteral("Multipolar");
  muestra.uni_tri = unipolar ? QStringLiteral("U") : QStringLiteral("M");
  muestra.conductor = QStringLiteral("C");
  muestra.leyenda << QStringLiteral("Cobre (clase 2), aislamiento de XLPE y cubierta de PVC.");
  muestra.forma = deducir_construccion(muestra);
  const medidas_cable m = medir(muestra.forma);
  if (unipolar) {
    // At 160 by 120 the width decides: 160 / 7.5 = 21.3 px across, and the factor 1.6 below makes
    // it 34 px. The centres are 48 px apart, so 14 px stay free between cables.
    const double escala = std::min(ancho / 7.5, alto * 0.8) / (2 * m.exterior);
    for (int i = 0; i < 3; ++i) {
      const QPointF c(ancho * (0.2 + 0.3 * i), alto * 0.45);
      dibujar_redondo(p, c, escala * 1.6, muestra);
    }
  } else {
    // A radius of 36 % of the shorter side: at 160 by 120 it is 43 px around y = 54, which ends at
    // 97, just above the caption that starts at 98.
    dibujar_redondo(p, QPointF(ancho / 2.0, alto * 0.45), std::min(ancho, alto) * 0.36 / m.exterior, muestra);
  }
  rotular(p, QRectF(0, alto * 0.82, ancho, alto * 0.16),
          unipolar ? QStringLiteral("Conductores unipolares") : QStringLiteral("Cable multipolar"),
          alto * 0.08);
  return img;
}

// Paints everything on a transparent layer, fades the layer's alpha towards the edges and only
// then lays it over the plain colour. Fading the finished picture directly would leave transparent
// edges instead.
QImage fondo_principal(int ancho, int alto) {
  // Everything fades into a plain edge of this colour, so that the main
  // window can fill the area around the centred picture with it.
  const QColor borde(0x0b, 0x2a, 0x52);
  QImage capa(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  capa.fill(Qt::transparent);
  {
    QPainter p(&capa);
    preparar(p);
    QLinearGradient g(0, 0, ancho, alto);
    g.setColorAt(0, borde);
    g.setColorAt(1, QColor(0x1f, 0x5f, 0x9c));
    p.fillRect(capa.rect(), g);
    // Three cable runs crossing the picture.
    const QColor colores[] = {QColor(0x7a, 0x4a, 0x2a), QColor(0x2a, 0x2a, 0x2c), QColor(0x8f, 0x93, 0x96)};
    for (int i = 0; i < 3; ++i) {
      QPainterPath camino;
      const double y = alto * (0.62 + 0.07 * i);
      // The curves start and end 20 px outside the picture, so their round caps are not seen.
      camino.moveTo(-20, y);
      camino.cubicTo(ancho * 0.35, y - alto * 0.25, ancho * 0.65, y + alto * 0.2, ancho + 20, y - alto * 0.1);
      // The same path is stroked twice, light and wide and then dark and narrow. At a height of
      // 705 that is 19.7 and 14.1 px, which leaves a bright rim of nearly 3 px on each side.
      p.setPen(QPen(colores[i].lighter(160), alto * 0.028, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(camino);
      p.setPen(QPen(colores[i], alto * 0.02, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(camino);
    }
    rotular(p, QRectF(0, alto * 0.2, ancho, alto * 0.16), QStringLiteral("Kolmatra 1.0"), alto * 0.1, true,
            QColor(255, 255, 255, 235));
    rotular(p, QRectF(0, alto * 0.36, ancho, alto * 0.08),
            QStringLiteral("Cálculo de la sección de cables de baja tensión según el RBT"), alto * 0.032,
            false, QColor(255, 255, 255, 210));
    // Fade the layer out towards every edge.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // This mode multiplies what is already painted by the mask's alpha, and the mask's colour
    // plays no part. One pass fades left and right, the other top and bottom, and the corners get
    // both. Anything painted after it with this painter would act as a mask too.
    for (const QLineF eje : {QLineF(0, 0, ancho, 0), QLineF(0, 0, 0, alto)}) {
      QLinearGradient mascara(eje.p1(), eje.p2());
      mascara.setColorAt(0, Qt::transparent);
      // Full strength between 12 % and 88 %; at a width of 1024 each side fades over about 123 px.
      mascara.setColorAt(0.12, Qt::black);
      mascara.setColorAt(0.88, Qt::black);
      mascara.setColorAt(1, Qt::transparent);
      p.fillRect(capa.rect(), mascara);
    }
  }
  // The inner block has ended its painter by now, so the layer is complete, and this new painter
  // starts in the normal blending mode.
  QImage img = lienzo(ancho, alto, borde);
  QPainter p(&img);
  p.drawImage(0, 0, capa);
  return img;
}

// Stays translucent, from nearly opaque at the left to faint at the right, so whatever lies behind
// shows through. It has to be saved in a format with alpha, since guardar flattens jpg and bmp
// onto white.
QImage fondo_pasos(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  preparar(p);
  QLinearGradient g(0, 0, ancho, 0);
  g.setColorAt(0, QColor(0x00, 0x40, 0x80, 230));
  g.setColorAt(1, QColor(0x00, 0x40, 0x80, 40));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(255, 255, 255, 70), 2));
  for (int i = 0; i < 6; ++i) {
    const double y = alto * (0.15 + 0.14 * i);
    p.drawLine(QPointF(0, y), QPointF(ancho, y + alto * 0.04));
  }
  return img;
}

// The emblem takes a square of side alto at the left and the lettering the rest, so ancho must be
// well above alto. con_fondo chooses between white and transparent behind them.
QImage logotipo(int ancho, int alto, bool con_fondo) {
  QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  img.fill(con_fondo ? QColor(Qt::white) : QColor(Qt::transparent));
  QPainter p(&img);
  preparar(p);
  // Emblem: a stylised three-core section.
  const double r = alto * 0.38;
  const QPointF c(alto * 0.5, alto * 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(azul_marca);
  p.drawEllipse(c, r, r);
  for (int i = 0; i < 3; ++i) {
    // Starts at the top and goes clockwise, so the single red core is the upper one.
    const double a = -pi / 2 + 2 * pi * i / 3;
    p.setBrush(i == 0 ? rojo_marca : QColor(Qt::white));
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45, r * 0.34, r * 0.34);
  }
  const QRectF texto(alto * 1.05, 0, ancho - alto * 1.2, alto * 0.78);
  // Begins at half the height and shrinks a pixel at a time until the word fits or 6 px is
  // reached. At 220 by 64 that means from 32 px into a width of 143. The word measured must be the
  // same as the one drawn below.
  QFont f = fuente(alto * 0.5, true);
  while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(QStringLiteral("Tarvessa")) > texto.width())
    f.setPixelSize(f.pixelSize() - 1);
  p.setFont(f);
  p.setPen(azul_marca);
  p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvessa"));
  p.setPen(QPen(rojo_marca, std::max(1.5, alto * 0.05)));
  p.drawLine(QPointF(alto * 1.07, alto * 0.8), QPointF(ancho - alto * 0.2, alto * 0.8));
  return img;
}

// Every measure is a fraction of lado, so the icon keeps its proportions at other sizes, down to
// the 6 px floor that fuente sets for the letter.
QImage icono_programa(int lado) {
  QImage img(lado, lado, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  preparar(p);
  p.setPen(Qt::NoPen);
  p.setBrush(azul_marca);
  p.drawRoundedRect(QRectF(0, 0, lado, lado), lado * 0.18, lado * 0.18);
  p.setBrush(QColor(0xc8, 0x75, 0x33));
  p.drawEllipse(QPointF(lado * 0.5, lado * 0.5), lado * 0.3, lado * 0.3);
  p.setFont(fuente(lado * 0.5, true));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("K"));
  return img;
}

QImage icono_ayuda(int lado) {
  QImage img(lado, lado, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  preparar(p);
  QRadialGradient g(QPointF(lado * 0.38, lado * 0.32), lado * 0.7);
  g.setColorAt(0, QColor(0x5b, 0x9b, 0xe6));
  g.setColorAt(1, azul_marca);
  p.setPen(QPen(azul_marca.darker(130), std::max(1.0, lado / 24.0)));
  p.setBrush(g);
  // The 1 px inset leaves room for the outer half of the outline: at 32 px the pen is 1.33 wide
  // and 0.67 falls outside the ellipse. Up to a side of 48 the rim stays whole.
  p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
  p.setFont(fuente(lado * 0.66, true));
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("?"));
  return img;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. The
// entries hold functions, and no picture is painted until one is called. The sizes are fixed here,
// and the suffix of each path decides how guardar encodes the image.
const std::vector<dibujo_con_nombre>& dibujos_con_nombre() {
  static const std::vector<dibujo_con_nombre> tabla = {
      {"archivos/Fotos_Inst_bt/total.jpg", [] { return esquema_total(400, 300); }},
      {"archivos/Fotos_Inst_bt/distributivas.jpg", [] { return esquema_distributivas(400, 300); }},
      {"archivos/Fotos_Inst_bt/alumbrado_exterior.jpg", [] { return esquema_alumbrado_exterior(400, 300); }},
      {"archivos/Fotos_Inst_bt/esquema.jpg", [] { return esquema_enlace(400, 300, true); }},
      {"archivos/Fotos_Inst_bt/enlace.jpg", [] { return esquema_enlace(400, 300, false); }},
      {"archivos/Fotos_Inst_bt/interiores.jpg", [] { return esquema_interiores(400, 300); }},
      {"imagenes/bt/unipolar.jpg", [] { return eleccion_conductor(true, 160, 120); }},
      {"imagenes/bt/multipolares.jpg", [] { return eleccion_conductor(false, 160, 120); }},
      {"imagenes/bt/intensidadnominal.jpg", [] { return glosario_intensidad(240, 180); }},
      {"imagenes/bt/cortocircuito.jpg", [] { return glosario_cortocircuito(240, 180); }},
      {"imagenes/bt/tiempo.jpg", [] { return glosario_tiempo(240, 180); }},
      {"imagenes/bt/caida.jpg", [] { return glosario_caida(240, 180); }},
      // The client area of a maximised window on a 1024×768 screen.
      {"imagenes/background.jpg", [] { return fondo_principal(1024, 705); }},
      {"imagenes/background2.png", [] { return fondo_pasos(240, 560); }},
      {"imagenes/help.ico", [] { return icono_ayuda(32); }},
      // The icon stands in kolmatra/ with the logos, and in imagenes/, where
      // a bare "kolmatra.ico" is looked for.
      {"kolmatra/kolmatra.ico", [] { return icono_programa(48); }},
      {"imagenes/kolmatra.ico", [] { return icono_programa(48); }},
      {"kolmatra/logo_tarvessa.png", [] { return logotipo(220, 64, false); }},
      {"kolmatra/logo_tarvessaf.png", [] { return logotipo(220, 64, true); }},
      {"imagenes/Tarvinf.jpg", [] { return logotipo(300, 88, true); }},
      {"imagenes/Tarvessa.jpg", [] { return logotipo(300, 88, true); }},
  };
  return tabla;
}

// Creates missing folders, then writes in the format the suffix names. An existing file is
// overwritten, and a failed write throws std::runtime_error with the path.
void guardar(const QImage& imagen, const QString& ruta) {
  // The result is not checked here: if the folder cannot be made, the save below fails and throws.
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  const QString ext = QFileInfo(ruta).suffix().toLower();
  QImage salida = imagen;
  if (ext == QLatin1String("jpg") || ext == QLatin1String("bmp")) {
    // No alpha in these formats: flatten onto white.
    QImage plano(imagen.size(), QImage::Format_RGB32);
    plano.fill(Qt::white);
    QPainter p(&plano);
    p.drawImage(0, 0, imagen);
    // Painting has to end before the image is handed on, because an image still being painted
    // cannot simply be shared.
    p.end();
    salida = plano;
  }
  // With no format given, Qt chooses the encoder from the suffix, so .ico needs its ICO image
  // plugin. Quality is 92 for jpg, and -1 leaves the encoder's default.
  if (!salida.save(ruta, nullptr, ext == QLatin1String("jpg") ? 92 : -1))
    throw std::runtime_error("no se puede escribir " + ruta.toStdString());
}

}  // namespace recursos
