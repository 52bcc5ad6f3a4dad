// Writes the table's pay table (TableRules::paytableXml) into the file named on the command line,
// for the art generator, which draws the pay-table page from it.
#include <cstdio>
#include <fstream>

#include "sim/blackjack/TableRules.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: blackjack_paytable FILE.xml\n");
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << sim::blackjack::TableRules::paytableXml() << '\n';
    out.close();
    if (!out) {
        std::fprintf(stderr, "blackjack_paytable: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
