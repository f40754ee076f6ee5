/*
 * Checks the calculation record in memory: its blank state, its table of fields, and what storing
 * does to a value. Numbers are rounded and texts cut or padded on the way in, following each
 * field's definition, so a read returns the form the file will hold. Access by name follows the
 * same rules, and titular_calculo keeps at most one such record.
 */
#include "calculation/calculo_bt.h"

#include <gtest/gtest.h>

namespace kolmatra {
namespace {

TEST(calculo_bt, nuevo_tiene_b_y_todo_en_blanco) {
  const calculo_bt r = calculo_bt::nuevo();
  EXPECT_EQ(r.texto(campo::tipo_calc), "B");
  // Starts at 1 to pass over tipo_calc, the field that holds "B" instead of a blank.
  for (std::size_t i = 1; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    const auto& d = definicion(c);
    SCOPED_TRACE(std::string(d.nombre));
    switch (d.tipo) {
      case tipo_campo::texto:
        EXPECT_EQ(r.texto(c), std::string(static_cast<std::size_t>(d.ancho), ' '));
        break;
      case tipo_campo::numero:
        EXPECT_EQ(r.numero(c), 0.0);
        break;
      case tipo_campo::flag:
        EXPECT_FALSE(r.flag(c));
        break;
    }
  }
}

TEST(calculo_bt, la_tabla_de_campos_cuadra_con_las_columnas_del_fichero) {
  EXPECT_EQ(campos_calculo_bt().size(), 83u);
  // Spot checks against the file's column table (1-based there).
  EXPECT_EQ(columna_inicial(campo::inst1), 3u);
  // Offsets count from 0: three one-character fields, three numbers of 10, then widths 5, 2, 2 and
  // 10 give 3 + 30 + 19 = 52.
  EXPECT_EQ(columna_inicial(campo::caida_tension), 52u);
  EXPECT_EQ(columna_inicial(campo::cable), 286u);
  EXPECT_EQ(columna_inicial(campo::imagen_fondo), 1154u);
  // The last field: 1447 plus its 10 columns makes 1457, the length of the line before CR LF.
  EXPECT_EQ(columna_inicial(campo::smax_u), 1447u);
  EXPECT_EQ(campo_por_nombre("fact_bandejas_cdt"), campo::fact_bandejas_cdt);
  EXPECT_FALSE(campo_por_nombre("no_existe").has_value());
}

// Decimals depend on the field: one for caida_tension, two for intensidad, none for the other two.
// A half goes up, so 2.5 is kept as 3.
TEST(calculo_bt, redondea_al_guardar) {
  calculo_bt r;
  r.fijar_numero(campo::caida_tension, 11.56);
  r.fijar_numero(campo::longitud_linea, 2.5);
  r.fijar_numero(campo::intensidad, 31.256);
  r.fijar_numero(campo::int_corto, 4500.4);
  EXPECT_DOUBLE_EQ(r.numero(campo::caida_tension), 11.6);
  EXPECT_DOUBLE_EQ(r.numero(campo::longitud_linea), 3);
  EXPECT_DOUBLE_EQ(r.numero(campo::intensidad), 31.26);
  EXPECT_DOUBLE_EQ(r.numero(campo::int_corto), 4500);
}

TEST(calculo_bt, textos_cortados_y_rellenados) {
  calculo_bt r;
  const std::string largo(160, 'x');
  r.fijar_texto(campo::cable, largo);
  EXPECT_EQ(r.texto(campo::cable), std::string(150, 'x'));

  r.fijar_texto(campo::aisla, "XLPE");
  // The field is 5 wide, so a blank is added; texto_recortado gives the text without it.
  EXPECT_EQ(r.texto(campo::aisla), "XLPE ");
  EXPECT_TRUE(r.empieza_por(campo::aisla, "XLPE"));
  EXPECT_FALSE(r.empieza_por(campo::aisla, "PVC"));
  EXPECT_EQ(r.texto_recortado(campo::aisla), "XLPE");

  // Width counts characters, not UTF-8 bytes.
  r.fijar_texto(campo::conduc, "ñá");
  EXPECT_EQ(r.texto(campo::conduc), "ñá");
  r.fijar_texto(campo::conduc, "ñáé");
  EXPECT_EQ(r.texto(campo::conduc), "ñá");
}

TEST(calculo_bt, acceso_por_nombre) {
  calculo_bt r;
  EXPECT_TRUE(r.escribir("intensidad", calculo_bt::valor{12.345}));
  EXPECT_DOUBLE_EQ(std::get<double>(*r.leer("intensidad")), 12.35);
  EXPECT_TRUE(r.escribir("band", calculo_bt::valor{std::string("S")}));
  // Writing by name pads too: band is 2 wide.
  EXPECT_EQ(std::get<std::string>(*r.leer("band")), "S ");
  EXPECT_FALSE(r.escribir("band", calculo_bt::valor{1.0}));  // wrong kind
  EXPECT_FALSE(r.escribir("nada", calculo_bt::valor{true}));
  EXPECT_FALSE(r.leer("nada").has_value());
}

TEST(titular_calculo, crea_y_descarta_una_sola_fila) {
  titular_calculo t;
  EXPECT_FALSE(t.abierto());
  t.crear_nuevo().fijar_numero(campo::inst1, 7);
  EXPECT_TRUE(t.abierto());
  t.crear_nuevo();  // a new calculation replaces the row, never adds one
  // Reads 0 and not 7, so nothing of the earlier row is carried over.
  EXPECT_EQ(t.registro().numero(campo::inst1), 0);
  t.descartar();
  EXPECT_FALSE(t.abierto());
}

}  // namespace
}  // namespace kolmatra
