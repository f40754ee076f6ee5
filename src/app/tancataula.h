#pragma once

namespace kolmatra {

struct contexto;

// Closes every open table: the calculation record, the accepted-cable list
// and the database's tables and query results. Step I's closing runs it.
void tancataula(contexto& ctx);

}  // namespace kolmatra
