#include "panel.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "common.h"

#include <charconv>
#include <cmath>

namespace screens {

void CrearControlsPanell(core::Window& w, const MembresPanell& m) {
    for (const char* nom : {m.base, m.addicional, m.nou, m.terminis, m.interes})
        if (!w.buscar(nom)) w.afegirCasella(nom);
    if (!w.buscar(m.etiqueta)) w.afegirEtiqueta(m.etiqueta, "Quota de ");
    if (!w.buscar(m.calcular)) w.afegirBoto(m.calcular);
    if (!w.buscar(m.detall)) w.afegirBoto(m.detall, "Veure detall");
    if (!w.buscar(m.graella)) w.afegirGraella(m.graella);
    w.field(m.nou).etiquetar("Import nou");
    w.field(m.terminis).etiquetar("Terminis");
    w.field(m.interes).etiquetar("% Interès");
}

SimulationPanel::SimulationPanel(core::Window& pantalla, MembresPanell membres, double calc::Module1::*quota,
                                 const std::string& tooltipCalcular)
    : m_pantalla(pantalla)
    , m_m(membres)
    , m_quota(quota) {
    nou().bloquejar();
    etiqueta().setCaption("Quota de ");
    graella().setVisible(false);
    core::Button& calcular = pantalla.button(m_m.calcular);
    calcular.setTooltip(tooltipCalcular);
    calcular.enClicar = [this] { CalcularCuota(); };
    pantalla.button(m_m.detall).enClicar = [this] { AlternarDetalle(); };
}

namespace {

void missatgeIFocus(core::App& app, core::Field& casella, const std::string& text) {
    app.punter(core::Punter::Normal);
    app.informacio(text);
    app.platform().focus(casella);
}

std::string textEnter(int n) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, r.ptr);
}

} // namespace

void SimulationPanel::CalcularImporteNuevo(core::Field& canviada) {
    // An unreadable amount counts 0 here and shows itself marked; the calculation refuses it.
    double s = LlegirPerSumar(base()) + LlegirPerSumar(addicional());
    if (s != 0) s = calc::NormalizarImporte(s);
    // A sum whose text would not read back as an amount (1E+15) is never written: the box that
    // changed is the one to blame, and the new amount keeps its last figure.
    std::string text = calc::EscribirImporte(s);
    if (!calc::ProvarLeerImporte(text)) {
        const std::string nom = canviada.etiqueta().empty() ? canviada.nom() : canviada.etiqueta();
        return missatgeIFocus(m_pantalla.app(), canviada,
                              "Amb l'import de la casella \"" + nom +
                                  "\", l'import nou és massa gran per "
                                  "escriure'l. Introdueixi-hi un import més petit.");
    }
    nou().setText(std::move(text));
    m_pantalla.app().punter(core::Punter::Normal);
}

void SimulationPanel::CalcularCuota() {
    core::App& app = m_pantalla.app();
    // The checks stop the calculation before anything changes.
    if (base().text().empty()) return missatgeIFocus(app, base(), "Introdueixi un import");
    if (!(calc::LlegirNombreInicial(terminis().text()) > 0))
        return missatgeIFocus(app, terminis(), "Introdueixi el nombre de terminis");
    // Any rate above 0 is a rate, 0,75 % included.
    if (!(calc::ValorImporte(interes().text()) > 0))
        return missatgeIFocus(app, interes(), "Introdueixi el tipus d'interès anual (%)");

    // An unreadable base or additional amount counts 0 in the new amount: the calculation stops
    // at that box instead of computing from a figure the user did not give.
    for (core::Field* importe : {&base(), &addicional()})
        if (importe->noValid() && !importe->text().empty() && !LlegirPerCalcular(*importe)) return;

    auto taxa = LlegirPerCalcular(interes());
    if (!taxa) return;
    // The rate is taken to two decimals: one that rounds to 0 is no rate.
    const double r = calc::Redondear(*taxa, 2);
    if (!(r > 0)) return missatgeIFocus(app, interes(), "Introdueixi el tipus d'interès anual (%)");
    auto terminisLlegits = LlegirPerCalcular(terminis());
    if (!terminisLlegits) return;
    const double nReal = calc::ArrodonirParell(*terminisLlegits);
    if (!(nReal >= 1 && nReal <= kMaxTerminis))
        return missatgeIFocus(app, terminis(), "Introdueixi el nombre de terminis (d'1 a 32767)");
    auto capital = LlegirPerCalcular(nou());
    if (!capital) return;

    const int n = int(nReal);
    const double P = *capital;
    const calc::Cuota c = calc::CuotaMensual(P, r, n);
    calc::CuadroAmortizacion(P, c.i, c.q, n, m_quadre);
    if (!std::isfinite(c.q) || !std::isfinite(m_quadre.totalAmortitzat) ||
        !std::isfinite(m_quadre.totalInteressos))
        throw calc::ErrorAplicacio(
            calc::errnum::kDesbordament,
            "Desbordament: amb aquests terminis i aquest interès la quota no es pot calcular.");

    // The grid is built whole and then handed over: the view is told once.
    std::vector<core::FilaGraella> files = graella().prendre();
    files.assign(std::size_t(n) + 10, core::FilaGraella{});
    static constexpr const char* kCapcaleres[] = {"TERMINI", "QUOTA", nullptr, "INTERESSOS", "CAP.PENDT."};
    for (int col = 0; col < 5; ++col) {
        files[0][col].color = kTaronja;
        files[0][col].text = kCapcaleres[col] ? kCapcaleres[col] : m_m.capcaleraColumna2;
    }
    for (int col = 0; col < 5; ++col) {
        files[1][col].color = kGroc;
        files[2][col].color = kGroc;
    }
    const std::string textQuota = calc::EscribirCentims(c.q);
    char buf[48];
    for (int t = 1; t <= n; ++t) {
        const calc::FilaQuadre& q = m_quadre.files[std::size_t(t) - 1];
        core::FilaGraella& fila = files[std::size_t(t) + 2];
        const std::uint32_t color = (t % 2) ? kTaronja : kGroc;
        for (core::Cell& cell : fila)
            cell.color = color;
        fila[0].text = textEnter(t);
        fila[1].text = textQuota;
        fila[2].text.assign(buf, calc::EscribirCentims(q.amortitzat, buf));
        fila[3].text.assign(buf, calc::EscribirCentims(q.interessos, buf));
        fila[4].text.assign(buf, calc::EscribirCentims(q.pendent, buf));
    }
    core::FilaGraella& titols = files[std::size_t(n) + 5];
    titols[2] = {"Total Amortitzat", kGroc};
    titols[3] = {"Total Interessos", kGroc};
    core::FilaGraella& totals = files[std::size_t(n) + 6];
    totals[2] = {calc::EscribirCentims(m_quadre.totalAmortitzat), kTaronja};
    totals[3] = {calc::EscribirCentims(m_quadre.totalInteressos), kTaronja};

    core::Grid& g = graella();
    g.setAmplades({600, 1000, 1300, 1300, 1300});
    g.omplir(std::move(files), n);
    app.module1().*m_quota = c.q;
    etiqueta().setCaption("Quota de " + textQuota + " € ");
    etiqueta().setVisible(true);
    app.punter(core::Punter::Normal);
}

void SimulationPanel::AlternarDetalle() {
    core::Button& excel = m_pantalla.button("cmdExcell");
    if (graella().visible()) {
        graella().setVisible(false);
        const bool altreVisible = m_altre && m_altre->graella().visible();
        if (!altreVisible) excel.setVisible(false);
    } else {
        graella().setVisible(true);
        excel.setVisible(true);
    }
}

} // namespace screens
