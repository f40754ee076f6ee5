// Build-time tool: opens the program's real screens offscreen over the user
// guide's worked example, takes their pictures and writes the user guide
// with them.
//
//   kolmatra_capturas <program folder> <guide HTML> <guide PDF>
//
// The HTML marks each picture's place with {{captura:<screen name>}}; a
// screen that is not in the program leaves its place empty.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/inici.h"
#include "app/receptor_dialogos.h"
#include "app/ventana_principal.h"
#include "database/bd_dis_cable.h"
#include "platform/dialogos.h"
#include "platform/rutas.h"
#include "programa/registro_pantallas.h"
#include "recursos/documentos.h"

namespace {

using namespace kolmatra;

// Answers nothing: no screen of the walk may stop on a question.
class sin_respuestas final : public dialogos {
public:
  void aviso(const std::string& mensaje, const std::string&) override {
    std::fprintf(stderr, "kolmatra_capturas: aviso: %s\n", mensaje.c_str());
  }
  bool pregunta_si_no(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> abrir_fichero(const std::string&, const std::string&, const filtro_fichero&,
                                           const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> guardar_fichero(const std::string&, const std::string&, const std::string&,
                                             const filtro_fichero&) override {
    return std::nullopt;
  }
};

std::string en_archivos(const std::filesystem::path& programa, const char* carpeta, const std::string& nombre) {
  return texto_utf8(resolver_ruta(programa, std::string("archivos/") + carpeta + "/" + nombre));
}

// The guide's example: the individual branch of a dwelling, H07Z1-K in a
// surface-mounted tube, single-phase 230 V, 40 A, 1 % drop over 20 m.
void ejemplo(contexto& ctx, const std::filesystem::path& programa) {
  calculo_bt& r = ctx.calculo.crear_nuevo();
  r.fijar_numero(campo::inst1, 6);
  r.fijar_numero(campo::inst2, 16);
  r.fijar_numero(campo::inst3, 30);
  r.fijar_texto(campo::imagen_fondo, "enlace.jpg");
  r.fijar_numero(campo::fact_bandejas, 1.0);
  cargar_cables_selec(ctx);
  if (const auto c = ctx.bd->cable(4)) {
    r.fijar_numero(campo::num_cable, c->id);
    r.fijar_texto(campo::cable, c->nombre);
    r.fijar_texto(campo::imagen, en_archivos(programa, "Fotos_BT", c->imagen));
    r.fijar_texto(campo::imagen_l, en_archivos(programa, "Leye_BT", c->imagen_leye));
    r.fijar_texto(campo::imagen_p, en_archivos(programa, "Fotos_BT/Min", c->imagen));
    r.fijar_texto(campo::aisla, c->aislamiento);
    r.fijar_texto(campo::conduc, c->conductor);
    r.fijar_numero(campo::tensionc, c->tcable);
    r.fijar_numero(campo::conductividad, c->conductividad);
    r.fijar_texto(campo::u_m, c->uni_tri);
    r.fijar_numero(campo::smax_mm, c->smax_m_m);
    r.fijar_numero(campo::smax_mt, c->smax_m_t);
    r.fijar_numero(campo::smax_u, c->s_max_u);
  }
  r.fijar_numero(campo::tipo_cor, 2);
  r.fijar_texto(campo::tension, "230");
  r.fijar_numero(campo::uni_tri, 1);
  r.fijar_numero(campo::num_conduc, 1);
  r.fijar_numero(campo::intensidad, 40);
  r.fijar_texto(campo::cosenofi, "0.9");
  r.fijar_numero(campo::pot_aparente, 9.2);
  r.fijar_numero(campo::pot_activa, 8.28);
  r.fijar_numero(campo::co_rec, 1);
  r.fijar_numero(campo::co_ins, 1);
  r.fijar_numero(campo::longitud_linea, 20);
  r.fijar_numero(campo::tpc_caida, 1);
  r.fijar_numero(campo::caida_tension, 2.3);
  r.fijar_numero(campo::reactancia, 0.1);
}

void pulsar(QWidget* w, const char* nombre) {
  if (auto* b = w ? w->findChild<QPushButton*>(QString::fromLatin1(nombre)) : nullptr; b && b->isEnabled()) b->click();
  QApplication::processEvents();
}

QImage foto_de(QWidget* w) {
  QApplication::processEvents();
  return w->grab().toImage();
}

QString leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no se puede leer " + ruta.toStdString());
  return QString::fromUtf8(f.readAll());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "uso: kolmatra_capturas <carpeta del programa> <guia.html> <guia.pdf>\n");
    return 2;
  }
  try {
    const std::filesystem::path programa = ruta_utf8(argv[1]);
    contexto ctx;
    sin_respuestas dialogo;
    ctx.dialogo = &dialogo;
    receptor_dialogos mensajes(dialogo);
    ctx.mensajes = &mensajes;
    bd_dis_cable bd(programa / "datos" / "bd_dis_cable.db");
    ctx.bd = &bd;
    ctx.cerrar_tablas_base = [&bd] { bd.cerrar_tablas(); };
    ventana_principal ventana(ctx);
    registrar_pantallas(ventana.pantallas());
    inici(ctx, ventana, programa);
    gestor_pantallas& gestor = ventana.pantallas();

    // Each screen opens over the example's record, as the walk reaches it;
    // the factor screen's "Continuar >>" opens the results, which calculate.
    QMap<QString, QImage> imagenes;
    const auto guardar = [&imagenes](std::string_view nombre, QWidget* w) {
      if (w) imagenes.insert(QStringLiteral("captura/%1.png").arg(QLatin1String(nombre.data())), foto_de(w));
    };
    for (std::string_view nombre : {pantalla::paso_i, pantalla::paso_ii_iii, pantalla::paso_iv,
                                    pantalla::tipo_corriente, pantalla::carga, pantalla::factores_a,
                                    pantalla::bandejas_unipolares}) {
      ejemplo(ctx, programa);
      if (nombre == pantalla::bandejas_unipolares) {
        // The tray dialog as a tray installation on perforated trays shows it.
        ctx.calculo.registro().fijar_numero(campo::inst2, 23);
        ctx.calculo.registro().fijar_numero(campo::inst3, 37);
      }
      QWidget* w = gestor.registrada(nombre) ? gestor.abrir(nombre) : nullptr;
      guardar(nombre, w);
      if (w && nombre == pantalla::factores_a) {
        pulsar(w, "continuar");
        QWidget* resultados = gestor.actual();
        if (resultados && resultados != w && resultados->objectName() == QLatin1String(pantalla::resultados_a.data())) {
          pulsar(resultados, "calcular");
          guardar(pantalla::resultados_a, resultados);
        }
      }
      gestor.cerrar_todas();
      QApplication::processEvents();
    }

    QString html = leer(QString::fromLocal8Bit(argv[2]));
    static const QRegularExpression hueco(QStringLiteral("\\{\\{captura:([a-z0-9_]+)\\}\\}"));
    for (auto m = hueco.match(html); m.hasMatch(); m = hueco.match(html)) {
      const QString nombre = QStringLiteral("captura/%1.png").arg(m.captured(1));
      const QString img = imagenes.contains(nombre)
                              ? QStringLiteral("<p class=\"captura\"><img src=\"%1\" width=\"%2\"></p>")
                                    .arg(nombre)
                                    .arg(std::min(imagenes[nombre].width(), 620))
                              : QString();
      html.replace(m.capturedStart(), m.capturedLength(), img);
    }
    recursos::escribir_pdf(html, imagenes, QStringLiteral("Guía del usuario de Kolmatra 1.0"),
                           QString::fromLocal8Bit(argv[3]));
    ventana.close();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolmatra_capturas: %s\n", e.what());
    return 1;
  }
  return 0;
}
