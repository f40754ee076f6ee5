/*
 * Builds and drives the results screen for the buried and the in-air variant. The constructor
 * copies the open record, construir creates the widgets and files the value labels by name, and
 * mostrar fills them with the texts that construir_textos_pantalla derives from the copy and from
 * estado_. A run of calcular writes into the live record and into estado_, after which mostrar
 * repaints the screen. informe joins the live record with the texts on show and passes the filled
 * document to the preview. Label names tie the widgets to the texts, so both sides must agree on
 * them.
 */
#include "results/pantalla_resultados.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <utility>

#include "app/contexto.h"
#include "app/documentos.h"
#include "app/fichero_dialogos.h"
#include "app/gestor_pantallas.h"
#include "app/receptor_dialogos.h"
#include "app/rutas.h"
#include "calculation/error_usuario.h"
#include "platform/dialogos.h"
#include "platform/rutas.h"
#include "results/informe.h"
#include "results/valores_informe.h"

namespace kolmatra {

namespace {

// The minimum sections of a dwelling's circuits (ITC-BT 25).
constexpr std::array<std::pair<const char*, const char*>, 9> circuitos_vivienda{{
    {"C1 Iluminación", "1.5"},
    {"C2 Tomas de uso general", "2.5"},
    {"C3 Cocina y horno", "6"},
    {"C4 Lavadora,lavavajillas y termo", "4"},
    {"C5 Baño,cuarto de cocina", "2.5"},
    {"C8 Calefacción", "6"},
    {"C9 Aire acondicionado", "6"},
    {"C10 Secadora", "2.5"},
    {"C11 Automatización", "1.5"},
}};

// Plain text keeps Qt from reading a value that comes from the record or the database, such as one
// holding "<", as rich text.
QLabel* rotulo(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Takes false as well as true because mostrar reuses the same labels: a value that was bold before
// a run may have to lose it afterwards.
void negrita(QWidget* w, bool si) {
  QFont f = w->font();
  f.setBold(si);
  w->setFont(f);
}

}  // namespace

// The order matters: the stored flag, the descriptions and the copy of the record are what mostrar
// reads, and construir must have created the labels before mostrar fills them. copiar_factores_cdt
// comes last and works on the live record, so whatever it changes there does not reach the copy in
// al_abrir_.
pantalla_resultados::pantalla_resultados(contexto& ctx, QWidget* propietario, variante_motor variante)
    : marco_pantalla(
          ctx, propietario,
          (variante == variante_motor::enterrado ? pantalla::resultados_e : pantalla::resultados_a).data(),
          QString::fromStdString(titulo_resultados(variante))),
      variante_(variante) {
  // Both flags are needed: an existing calculation whose results were dropped by atras opens like
  // a new one, with "Calcular" enabled.
  estado_.almacenado = ctx_.estado.existente && ctx_.estado.existente_calc;

  if (ctx_.calculo.abierto() && ctx_.bd) {
    try {
      // When the search fails, the notice is shown and the screen still opens, with the
      // descriptions left empty. When the section list is what fails, the descriptions are already
      // in place.
      descripciones_ = buscar_descripciones(ctx_.calculo.registro(), *ctx_.bd, variante_);
      // The engine's section stepping scans this list; reading it now keeps
      // the first "Calcular" from waiting on it.
      ctx_.bd->secciones_disponibles();
    } catch (const error_usuario& e) {
      if (ctx_.dialogo) ctx_.dialogo->aviso(e.what());
    }
  }
  // A copy, not a reference: calcular changes the live record, and the data lines must go on
  // showing the values the user came in with.
  if (ctx_.calculo.abierto()) al_abrir_ = ctx_.calculo.registro();
  construir();
  // Sized with every part shown (the result lines and the dwelling table
  // appear later), so nothing grows the window after it opens.
  terminar();
  mostrar();
  if (ctx_.calculo.abierto()) copiar_factores_cdt(ctx_.calculo.registro(), variante_);
}

// Creates the widgets without their values, from top to bottom: installation and logo, cable and
// results, installation data, buttons. The parts that mostrar will show or hide are kept in
// members. The variant decides which rows exist, in step with the names that
// construir_textos_pantalla fills for it.
void pantalla_resultados::construir() {
  const bool enterrado = variante_ == variante_motor::enterrado;
  // Creates an empty value label and files it in etiquetas_ under its object name. The same name
  // must have an entry in construir_textos_pantalla, since mostrar looks it up there and a missing
  // one throws. A name used twice would leave the first label without updates, as the map keeps
  // just the last pointer.
  const auto valor = [this](const char* nombre, QWidget* padre) {
    QLabel* l = rotulo(QString(), padre);
    l->setObjectName(QString::fromUtf8(nombre));
    etiquetas_[nombre] = l;
    return l;
  };
  // A caption and its value label in one row of a grid.
  const auto fila = [&valor](QGridLayout* g, int f, int c, const QString& texto, const char* nombre) {
    // The grid must already be installed on its group box, or parentWidget() gives null. The value
    // goes in the column after the caption, so pairs placed at columns 0 and 2 fill columns 0 to
    // 3.
    QWidget* padre = g->parentWidget();
    QLabel* cap = rotulo(texto, padre);
    g->addWidget(cap, f, c);
    QLabel* v = valor(nombre, padre);
    g->addWidget(v, f, c + 1);
    return std::pair{cap, v};
  };

  auto* raiz = new QVBoxLayout(this);
  raiz->setSpacing(6);
  raiz->setContentsMargins(8, 6, 8, 8);

  // Installation type, with the maker's logo beside it.
  auto* arriba = new QHBoxLayout;
  auto* tipo = new QGroupBox(QStringLiteral("Tipo de instalación"), this);
  tipo->setObjectName(QStringLiteral("grupo_tipo_instalacion"));
  auto* g_tipo = new QGridLayout(tipo);
  g_tipo->setVerticalSpacing(2);
  fila(g_tipo, 0, 0, QStringLiteral("Tipo de Instalación I:"), "et_inst1");
  fila(g_tipo, 1, 0, QStringLiteral("Tipo de Instalación II:"), "et_inst2");
  fila(g_tipo, 2, 0, QStringLiteral("Tipo de Instalación III:"), "et_inst3");
  // Has no caption label of its own: the text already carries "Tipo de instalación:", so one label
  // spans both columns and hides as a whole.
  letra_ = valor("et_letra", tipo);
  g_tipo->addWidget(letra_, 3, 0, 1, 2);
  g_tipo->setColumnStretch(1, 1);
  arriba->addWidget(tipo, 1);
  auto* marca = new QLabel(this);
  marca->setObjectName(QStringLiteral("logo"));
  mostrar_imagen(marca, resolver_ruta(ctx_.estado.directorio_p, "kolmatra/logo_tarvessaf.png"));
  marca->setAlignment(Qt::AlignCenter);
  arriba->addWidget(marca);
  raiz->addLayout(arriba);

  // Cable and results side by side.
  auto* medio = new QHBoxLayout;
  auto* cable = new QGroupBox(QStringLiteral("Selección cable"), this);
  cable->setObjectName(QStringLiteral("grupo_seleccion_cable"));
  auto* g_cable = new QGridLayout(cable);
  g_cable->setVerticalSpacing(2);
  fila(g_cable, 0, 0, QStringLiteral("Nombre del cable seleccionado:"), "et_nombre_cable");
  fila(g_cable, 1, 0, QStringLiteral("Tipo de corriente utilizada:"), "et_tipo_corriente");
  fila(g_cable, 2, 0, QStringLiteral("Tensión utilizada:"), "et_tension");
  fila(g_cable, 3, 0, QStringLiteral("Composición de cable:"), "et_comp_cable");
  for (const char* n : {"et_nombre_cable", "et_comp_cable"}) etiquetas_[n]->setWordWrap(true);
  // The frame is created empty here and receives its picture at the end of construir.
  QLabel* foto = imagen("foto_cable", QSize(160, 120));
  g_cable->addWidget(foto, 4, 0, 1, 2, Qt::AlignHCenter);
  // The empty row under the photo takes the spare height, which keeps the rows above it together.
  g_cable->setRowStretch(5, 1);
  g_cable->setColumnStretch(1, 1);
  cable->setMinimumWidth(390);
  // Stretch 9 here against 11 for the results box shares the spare width at about 45 and 55 per
  // cent, above the minimum width.
  medio->addWidget(cable, 9);

  auto* resultado = new QGroupBox(QStringLiteral("Resultado"), this);
  resultado->setObjectName(QStringLiteral("grupo_resultado"));
  auto* g_res = new QGridLayout(resultado);
  g_res->setVerticalSpacing(3);
  fila(g_res, 0, 0, QStringLiteral("Sección por intensidad:"), "et_secc_int");
  fila(g_res, 0, 2, QStringLiteral("Número de conductores por fase:"), "et_ncircu_int");
  {
    // The long caption spans two columns so that it does not widen the first.
    auto* cap = rotulo(QStringLiteral("Intensidad máxima admisible del circuito:"), resultado);
    cap->setObjectName(QStringLiteral("cap_int_max"));
    // The caption is kept in a member because mostrar hides it together with its value when there
    // is no current to show.
    cap_int_max_ = cap;
    g_res->addWidget(cap, 1, 0, 1, 2);
    g_res->addWidget(valor("et_int_max", resultado), 1, 2, 1, 2);
  }
  {
    auto* cap = rotulo(
        QStringLiteral("NOTA: factor de corrección por agrupación final (nº cond por fase + circuitos ad.):"),
        resultado);
    cap->setObjectName(QStringLiteral("cap_fact_agrupa_int"));
    cap->setWordWrap(true);
    // Wrapped to the group's width, never widening it.
    cap->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cap_fact_agrupa_ = cap;
    g_res->addWidget(cap, 2, 0, 1, 3);
    g_res->addWidget(valor("et_fact_agrupa_int", resultado), 2, 3);
  }
  fila(g_res, 3, 0, QStringLiteral("Sección por cortocircuito:"), "et_secc_ccto");
  fila(g_res, 3, 2, QStringLiteral("Número de conductores por fase:"), "et_ncircu_ccto");
  fila(g_res, 4, 0, QStringLiteral("Sección por caida de tensión:"), "et_secc_ct");
  fila(g_res, 4, 2, QStringLiteral("Número de conductores por fase:"), "et_ncircu_ct");
  auto* solucion = rotulo(QStringLiteral("Solución"), resultado);
  negrita(solucion, true);
  g_res->addWidget(solucion, 5, 0, 1, 4);
  {
    auto [cap, v] = fila(g_res, 6, 0, QStringLiteral("Sección:"), "et_secc_final");
    auto [cap2, v2] = fila(g_res, 6, 2, QStringLiteral("nº conductores por fase:"), "et_ncircu_final");
    for (QLabel* l : {cap, v, cap2, v2}) negrita(l, true);
  }
  rbt_ = rotulo(QStringLiteral("Sección mínima según RBT"), resultado);
  rbt_->setObjectName(QStringLiteral("et_RBT"));
  // Coloured to stand out, in the normal weight of every value label.
  rbt_->setStyleSheet(QStringLiteral("color: rgb(213, 0, 106);"));
  g_res->addWidget(rbt_, 7, 0, 1, 4);
  // Row 9 lies below the RBT note (row 7) and the dwelling table (row 8), so the results stay at
  // the top whether those two are visible or not.
  g_res->setRowStretch(9, 1);
  g_res->setColumnStretch(1, 1);
  g_res->setColumnStretch(3, 1);

  // The dwelling table in two pairs of columns, under the solution.
  auto* vivienda = new QFrame(resultado);
  vivienda->setObjectName(QStringLiteral("circuitos_vivienda"));
  vivienda->setFrameShape(QFrame::StyledPanel);
  auto* g_viv = new QGridLayout(vivienda);
  g_viv->setVerticalSpacing(0);
  g_viv->setContentsMargins(6, 3, 6, 3);
  // Rounded up so that an odd count puts the extra circuit in the first pair: nine circuits give
  // (9 + 1) / 2 = 5 rows, five on the left and four on the right.
  constexpr int filas_vivienda = (circuitos_vivienda.size() + 1) / 2;
  for (int par = 0; par < 2; ++par) {
    auto* cab1 = rotulo(QStringLiteral("Circuito"), vivienda);
    auto* cab2 = rotulo(QStringLiteral("Sección mín."), vivienda);
    negrita(cab1, true);
    negrita(cab2, true);
    g_viv->addWidget(cab1, 0, par * 3);
    g_viv->addWidget(cab2, 0, par * 3 + 1);
  }
  // Column 2 is the gap between the pairs, which occupy columns 0 and 1, and 3 and 4.
  g_viv->setColumnMinimumWidth(2, 16);
  for (std::size_t i = 0; i < circuitos_vivienda.size(); ++i) {
    // Fills the first pair downwards, then the second; row 0 belongs to the headings. Index 6 (C9)
    // gives row 1 + 6 % 5 = 2 and column 6 / 5 * 3 = 3. The integer division has to come before
    // the product: 6 * 3 / 5 would also give 3, but index 2 would land in column 1.
    const int f = 1 + static_cast<int>(i) % filas_vivienda;
    const int c = static_cast<int>(i) / filas_vivienda * 3;
    g_viv->addWidget(rotulo(QString::fromUtf8(circuitos_vivienda[i].first), vivienda), f, c);
    g_viv->addWidget(rotulo(QString::fromUtf8(circuitos_vivienda[i].second), vivienda), f, c + 1,
                     Qt::AlignHCenter);
  }
  circuitos_vivienda_ = vivienda;
  g_res->addWidget(vivienda, 8, 0, 1, 4);
  medio->addWidget(resultado, 11);
  // Room left over goes to the results, where the dwelling table appears.
  raiz->addLayout(medio, 1);

  // Installation data in three columns: load and protection, voltage drop
  // and surroundings, trays or grouping.
  auto* carac = new QGroupBox(QStringLiteral("Características instalación"), this);
  carac->setObjectName(QStringLiteral("grupo_caracteristicas"));
  auto* h_carac = new QHBoxLayout(carac);
  auto* g_carga = new QGridLayout;
  auto* g_entorno = new QGridLayout;
  auto* g_band = new QGridLayout;
  // The order of this list fixes the indexes 0, 1 and 2 that the stretch factors below refer to.
  for (QGridLayout* g : {g_carga, g_entorno, g_band}) {
    g->setVerticalSpacing(2);
    h_carac->addLayout(g);
  }
  h_carac->setStretch(0, 10);
  h_carac->setStretch(1, 9);
  h_carac->setStretch(2, 11);
  // Like fila, but with the data box as fixed parent and the pair in columns 0 and 1. It returns
  // the caption so that a long one can be made to wrap by the caller.
  const auto fila_c = [&](QGridLayout* g, int f, const QString& texto, const char* nombre) {
    auto* cap = rotulo(texto, carac);
    g->addWidget(cap, f, 0);
    g->addWidget(valor(nombre, carac), f, 1);
    return cap;
  };
  fila_c(g_carga, 0, QStringLiteral("Intensidad de corriente:"), "et_int");
  fila_c(g_carga, 1, QStringLiteral("Potencia aparente:"), "et_pot_ap");
  fila_c(g_carga, 2, QStringLiteral("Potencia activa:"), "et_pot_ac");
  fila_c(g_carga, 3, QStringLiteral("Cos\u03C6:"), "et_fact_pot");
  fila_c(g_carga, 4, QStringLiteral("Rendimiento (motores):"), "et_rend_mot");
  fila_c(g_carga, 5, QStringLiteral("Coeficiente por tipo de instalación:"), "et_coef_inst");
  fila_c(g_carga, 6, QStringLiteral("Coeficiente por tipo de receptor:"), "et_coef_recp");
  fila_c(g_carga, 7, QStringLiteral("Otro coeficiente:"), "et_co_aux");
  fila_c(g_carga, 8, QStringLiteral("Intensidad de cortocircuito:"), "et_int_cc");
  fila_c(g_carga, 9, QStringLiteral("Tiempo disparo protecciones:"), "et_tiempo");
  // Wraps the value rather than the caption, because the receiver texts can be as long as "1.3
  // (ascensores,grúas y aparatos de elevación)".
  etiquetas_["et_coef_recp"]->setWordWrap(true);
  g_carga->setRowStretch(10, 1);
  g_carga->setColumnStretch(1, 1);

  fila_c(g_entorno, 0, QStringLiteral("Caida de tensión:"), "et_ct");
  fila_c(g_entorno, 1, QStringLiteral("% Caida de tensión:"), "et_tpc_ct");
  fila_c(g_entorno, 2, QStringLiteral("Longitud de la línea:"), "et_long_lin");
  {
    g_entorno->addWidget(rotulo(QStringLiteral("Reactancia:"), carac), 3, 0);
    auto* caja = new QHBoxLayout;
    caja->setSpacing(4);
    caja->addWidget(valor("et_reac", carac));
    // The two unit labels share a container so that mostrar can hide the unit in one step when the
    // reactance reads "--". The value label stays outside it and remains visible.
    auto* unidad = new QWidget(carac);
    unidad->setObjectName(QStringLiteral("unidad_reactancia"));
    auto* h_u = new QHBoxLayout(unidad);
    h_u->setContentsMargins(0, 0, 0, 0);
    h_u->setSpacing(0);
    auto* ohm = rotulo(QStringLiteral("\u03A9"), unidad);
    ohm->setObjectName(QStringLiteral("simbolo_ohm"));
    auto* km = rotulo(QStringLiteral("/km"), unidad);
    km->setObjectName(QStringLiteral("unidad_km"));
    h_u->addWidget(ohm);
    h_u->addWidget(km);
    caja->addWidget(unidad);
    caja->addStretch();
    unidad_reactancia_ = unidad;
    g_entorno->addLayout(caja, 3, 1);
  }
  auto* separador = new QFrame(carac);
  separador->setFrameShape(QFrame::HLine);
  g_entorno->addWidget(separador, 4, 0, 1, 2);
  // This branch must match the one in construir_textos_pantalla: et_res and et_prof get a text
  // just for the buried variant, et_sol just for the other. A label created for the wrong variant
  // would make mostrar throw.
  if (enterrado) {
    fila_c(g_entorno, 5, QStringLiteral("Temperatura suelo:"), "et_temp");
    fila_c(g_entorno, 6, QStringLiteral("Resistividad térmica:"), "et_res");
    fila_c(g_entorno, 7, QStringLiteral("Profundidad:"), "et_prof");
  } else {
    fila_c(g_entorno, 5, QStringLiteral("Temperatura ambiente:"), "et_temp");
    fila_c(g_entorno, 6, QStringLiteral("Cable expuesto al sol directamente:"), "et_sol")->setWordWrap(true);
  }
  // Row 8 is free in both variants, whose last rows are 7 (buried) and 6 (in air).
  g_entorno->setRowStretch(8, 1);
  g_entorno->setColumnStretch(1, 1);

  // Counts the rows as they are added, because the grouping row exists for the buried variant
  // alone. The note then falls in row 9 when buried and in row 8 in air, and the row after it
  // takes the spare height.
  int f = 0;
  fila_c(g_band, f++, QStringLiteral("Tipo de instalación bandejas:"), "et_tipo_band");
  fila_c(g_band, f++, QStringLiteral("Numero de bandejas:"), "et_num_band");
  fila_c(g_band, f++, QStringLiteral("Separación circuitos:"), "et_dist_band");
  fila_c(g_band, f++, QStringLiteral("nº de circuitos adicionales:"), "et_num_circu");
  fila_c(g_band, f++, QStringLiteral("Factor Corrección por circuitos en 1 capa (bandejas):"), "et_fact_band")
      ->setWordWrap(true);
  fila_c(g_band, f++, QStringLiteral("nº de capas:"), "et_num_capas");
  fila_c(g_band, f++, QStringLiteral("Factor correción capas:"), "et_fact_capas");
  // Same caption as four rows above, on purpose of the data: et_num_circu holds the circuits when
  // there are trays and et_num_circu2 when there are none; the one that does not apply reads "--".
  fila_c(g_band, f++, QStringLiteral("nº de circuitos adicionales:"), "et_num_circu2");
  if (enterrado) fila_c(g_band, f++, QStringLiteral("Tipo de instalación agrupamiento:"), "et_agrup");
  etiquetas_["et_tipo_band"]->setWordWrap(true);
  if (enterrado) etiquetas_["et_agrup"]->setWordWrap(true);
  nota_agrupacion_ =
      rotulo(QStringLiteral("* Ver el valor final de aplicación en el cuadro de Resultado"), carac);
  nota_agrupacion_->setObjectName(QStringLiteral("nota_agrupacion"));
  nota_agrupacion_->setWordWrap(true);
  g_band->addWidget(nota_agrupacion_, f++, 0, 1, 2);
  g_band->setRowStretch(f, 1);
  g_band->setColumnStretch(0, 3);
  g_band->setColumnStretch(1, 2);
  raiz->addWidget(carac);

  // The buttons, in the order of the work.
  auto* botones = new QHBoxLayout;
  const auto nuevo_boton = [this, botones](const QString& texto, const char* nombre) {
    QPushButton* b = boton(nombre, texto);
    b->setMinimumWidth(110);
    botones->addWidget(b);
    return b;
  };
  atras_ = nuevo_boton(QStringLiteral("<< Atrás"), "atras");
  cancelar_ = nuevo_boton(QStringLiteral("Cancelar (X)"), "cancelar");
  // The stretch separates the two buttons that leave the screen from those that work on the
  // calculation.
  botones->addStretch();
  formulario_ = nuevo_boton(QStringLiteral("Ver Formulario"), "ver_formulario");
  salvar_ = nuevo_boton(QStringLiteral("Salvar Cálculo"), "salvar_calculo");
  informe_ = nuevo_boton(QStringLiteral("Informe"), "informe");
  calcular_ = nuevo_boton(QStringLiteral("Calcular"), "calcular");
  raiz->addLayout(botones);
  // The whole width a 1024-pixel screen gives, so that long texts wrap.
  raiz->addItem(new QSpacerItem(984, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
  // Follows the order on screen from left to right.
  orden_tab({atras_, cancelar_, formulario_, salvar_, informe_, calcular_});

  connect(calcular_, &QPushButton::clicked, this, &pantalla_resultados::calcular);
  connect(informe_, &QPushButton::clicked, this, &pantalla_resultados::informe);
  connect(salvar_, &QPushButton::clicked, this, [this] { salvar_calculo(ctx_); });
  connect(atras_, &QPushButton::clicked, this, &pantalla_resultados::atras);
  connect(cancelar_, &QPushButton::clicked, this, &pantalla_resultados::cancelar_todas);
  connect(formulario_, &QPushButton::clicked, this, [this] {
    // With no document service in the context the button does nothing.
    if (ctx_.documentos) ctx_.documentos->abrir_pdf(doc_formulario);
  });

  // The cable photo; a missing picture leaves the frame empty.
  if (ctx_.calculo.abierto()) {
    // Reads the live record, which at this point still equals the copy taken by the constructor.
    const auto ruta = localizar_fichero(ctx_.calculo.registro().texto_recortado(campo::imagen_p),
                                        ctx_.estado.directorio_p, "archivos/Fotos_BT/Min");
    if (!ruta.empty()) mostrar_imagen(foto, ruta);
  }
}

// Repaints the screen from al_abrir_, descripciones_ and estado_, so it can be called again after
// any change in them; the constructor and calcular both do. It goes through the labels, not the
// texts: a text without a label is ignored, while a label without a text throws out_of_range.
void pantalla_resultados::mostrar() {
  textos_ = construir_textos_pantalla(al_abrir_, descripciones_, variante_, estado_);
  for (const auto& [nombre, etiqueta] : etiquetas_) {
    const texto_etiqueta& t = textos_[nombre];
    etiqueta->setText(QString::fromStdString(t.texto));
    negrita(etiqueta, t.negrita);
  }
  letra_->setVisible(textos_.mostrar_letra);
  unidad_reactancia_->setVisible(textos_.mostrar_unidad_reactancia);
  nota_agrupacion_->setVisible(textos_.mostrar_nota_agrupacion);
  // The two captions and the two values show or hide together, so no caption is left without its
  // figure. The casts give the list a single element type, which the braces need in order to
  // deduce it.
  for (QWidget* w : {cap_int_max_, cap_fact_agrupa_, static_cast<QWidget*>(etiquetas_["et_int_max"]),
                     static_cast<QWidget*>(etiquetas_["et_fact_agrupa_int"])})
    w->setVisible(textos_.mostrar_int_max);
  rbt_->setVisible(textos_.mostrar_rbt);
  circuitos_vivienda_->setVisible(textos_.mostrar_circuitos_vivienda);

  // The texts decide on the state of the calculation alone; without an open record there is
  // nothing to calculate or report, so both buttons stay off.
  const bool hay_registro = ctx_.calculo.abierto();
  calcular_->setEnabled(hay_registro && textos_.calcular_activo);
  informe_->setEnabled(hay_registro && textos_.informe_activo);
  // Enter presses the next step of the work.
  QPushButton* siguiente = calcular_->isEnabled() ? calcular_ : informe_->isEnabled() ? informe_ : nullptr;
  // At most one of the two is the default button. A new calculation gives "Calcular", and a stored
  // or finished one gives "Informe". After a run that ended without results neither is enabled,
  // and the focus goes to "Salvar Cálculo".
  calcular_->setDefault(siguiente == calcular_);
  informe_->setDefault(siguiente == informe_);
  (siguiente ? siguiente : salvar_)->setFocus();
}

// Runs the engine on the live record, keeps the outcome in estado_ and repaints. The value in
// estado_.calculo doubles as the mark that a run took place: once it is set, further calls return
// at once, even when the run failed.
void pantalla_resultados::calcular() {
  if (!ctx_.calculo.abierto() || !ctx_.bd || estado_.calculo) return;
  // Runs once per opening, whatever the outcome.
  calcular_->setEnabled(false);
  // Owns the receiver made here and must outlive both the run and the catch block, which also
  // writes to it. The context's own receiver comes first, then one that shows dialogs, and without
  // dialogs a registro_mensajes takes the messages.
  std::unique_ptr<receptor_mensajes> propio;
  receptor_mensajes* receptor = ctx_.mensajes;
  if (!receptor) {
    propio = ctx_.dialogo
                 ? std::unique_ptr<receptor_mensajes>(std::make_unique<receptor_dialogos>(*ctx_.dialogo))
                 : std::unique_ptr<receptor_mensajes>(std::make_unique<registro_mensajes>());
    receptor = propio.get();
  }
  // Starts from a fresh state, so nothing left in motor_ can enter the run.
  motor_ = estado_motor{};
  // A reference: the engine writes its results straight into the open record, which is why a
  // failure has to clear them.
  calculo_bt& r = ctx_.calculo.registro();
  try {
    // The qualified name is needed: inside the class a plain calcular finds the member, which
    // takes no arguments, and hides the function of the namespace.
    estado_.calculo = kolmatra::calcular(r, *ctx_.bd, *receptor, variante_, motor_);
  } catch (const std::exception& e) {
    // The engine reports every foreseen stop itself; anything else must not
    // leave half a result in the record, nor end the program.
    borrar_resultados(r);
    // An empty outcome still counts as a run: it blocks a second one and makes mostrar use its
    // texts instead of those of a stored result.
    estado_.calculo = resultado_calculo{};
    receptor->mensaje(std::string("El cálculo se ha detenido por un error inesperado: ") + e.what());
  }
  // Hands the engine's factors to the state shared with the other screens. After an exception
  // these are whatever motor_ held when the run stopped.
  ctx_.estado.factor_aplicado = motor_.factor_aplicado;
  ctx_.estado.factor_aplicado_m = motor_.factor_aplicado_m;
  mostrar();
}

// The check on the button matters because the method is public: a direct call without results
// returns without doing anything. The values come from the live record, which holds the results,
// and from textos_, so the report repeats the texts on show.
void pantalla_resultados::informe() {
  if (!ctx_.calculo.abierto() || !informe_->isEnabled()) return;
  const calculo_bt& r = ctx_.calculo.registro();
  const valores_informe valores =
      construir_valores_informe(r, textos_, variante_, leer_entrada_informe(r, ctx_.estado.directorio_p));
  std::string error;
  const auto documento = preparar_informe(ctx_.estado.directorio_p, variante_, valores, error);
  // No document means the layout could not be read, and error then holds the message for the user.
  if (!documento) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(error);
    return;
  }
  // The document is lent by reference and destroyed when this method returns, so the preview has
  // to be finished with it by then.
  vista_previa_informe(*documento, this);
}

// Clearing existente_calc affects the next opening of this screen: its constructor then finds no
// stored results, leaves the result box empty and enables "Calcular".
void pantalla_resultados::atras() {
  // The stored results no longer hold once the user goes back to change
  // the factors.
  if (ctx_.estado.existente) ctx_.estado.existente_calc = false;
  const std::string_view anterior =
      variante_ == variante_motor::enterrado ? pantalla::factores_e : pantalla::factores_a;
  volver(anterior);
}

}  // namespace kolmatra
