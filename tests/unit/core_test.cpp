// The application model's mechanics: windows' lives, activation, change notification, the trap.
#include "support/model_platform.h"

#include "calc/errors.h"
#include "screens/menu.h"

#include <gtest/gtest.h>

using testsupport::ModelApp;

namespace {

// Records what the view is told, in order.
struct Diari : core::AppObserver {
    std::vector<std::string> fets;
    void creada(core::Window& w) override { fets.push_back("creada " + w.nom()); }
    void mostrada(core::Window& w) override { fets.push_back("mostrada " + w.nom()); }
    void amagada(core::Window& w) override { fets.push_back("amagada " + w.nom()); }
    void destruida(core::Window& w) override { fets.push_back("destruida " + w.nom()); }
    void activada(core::Window& w) override { fets.push_back("activada " + w.nom()); }
    void moguda(core::Window& w, int x, int y) override {
        fets.push_back("moguda " + w.nom() + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST(Windows, ReadByAnotherScreenIsCreatedHiddenWithItsLoadActions) {
    ModelApp m;
    Diari d;
    m.app.setObserver(&d);
    m.app.obrir("frmPaso3"); // reads Step 1 while loading
    ASSERT_NE(m.app.existent("frmPaso1"), nullptr);
    EXPECT_FALSE(m.app.existent("frmPaso1")->mostrada());
    EXPECT_EQ(d.fets, (std::vector<std::string>{"creada frmPaso3", "creada frmPaso1", "mostrada frmPaso3",
                                                "activada frmPaso3", "moguda frmPaso3 1320,1820"}));
}

TEST(Windows, OneWindowPerNameAndHiddenWindowsKeepEverything) {
    ModelApp m;
    m.app.obrir("frmPaso1");
    core::Window* primera = &m.w("frmPaso1");
    m.escriure("frmPaso1", "Text2", "1000");
    m.clicar("frmPaso1", "Image12");
    EXPECT_FALSE(primera->mostrada());
    m.app.obrir("frmPaso1");
    m.app.obrir("frmPaso1");
    EXPECT_EQ(&m.w("frmPaso1"), primera);
    EXPECT_EQ(m.f("frmPaso1", "Text43").text(), "1000");
}

TEST(Windows, ActivationRunsOnShowForwardAndAfterHelpButNotTwice) {
    ModelApp m;
    Diari d;
    m.app.setObserver(&d);
    m.app.obrir("Form2");
    m.app.obrir("frmPaso2");
    m.app.obrir("frmPaso1");
    d.fets.clear();
    m.app.usuariActiva(m.w("frmPaso1")); // already active: nothing
    EXPECT_TRUE(d.fets.empty());
    m.app.usuariActiva(m.w("frmPaso2"));
    EXPECT_EQ(d.fets, (std::vector<std::string>{"activada frmPaso2", "moguda frmPaso2 1120,1820"}));
    // A message box shown and closed is no activation: the model never hears of it.
    d.fets.clear();
    m.clicar("frmPaso2", "Image9"); // "Introdueixi ..." message
    EXPECT_TRUE(d.fets.empty());
    EXPECT_EQ(m.platform.missatges.size(), 1u);
}

TEST(Windows, HidingActivatesTheMostRecentShownWindow) {
    ModelApp m;
    Diari d;
    m.app.obrir("Form2");
    m.app.obrir("frmPaso2");
    m.app.obrir("frmPaso1");
    m.app.setObserver(&d);
    m.clicar("frmPaso1", "Image12");
    EXPECT_EQ(m.app.activa(), &m.w("frmPaso2"));
    EXPECT_EQ(d.fets.at(1), "activada frmPaso2");
}

TEST(Windows, PerScreenHelpMarksHidesAndComesBack) {
    ModelApp m;
    struct Cas {
        const char* finestra;
        const char* boto;
        int text;
    };
    for (const Cas& c :
         {Cas{"frmPaso1", "Image1", 1}, Cas{"frmPaso2", "Image1", 2}, Cas{"frmPaso3", "Image2", 3},
          Cas{"frmPaso4", "Image1", 4}, Cas{"frmPaso5", "Image2", 5}}) {
        m.app.obrir(c.finestra);
        m.clicar(c.finestra, c.boto);
        EXPECT_EQ(m.platform.ajudaVisible, c.text);
        EXPECT_EQ(m.app.module1().PasoAyuda, "");
        EXPECT_EQ(m.app.existent("frmMonitor"), nullptr);
        EXPECT_EQ(m.app.activa(), &m.w(c.finestra));
    }
}

TEST(Windows, ExitQuestionYesEndsNoKeepsEverything) {
    ModelApp m;
    m.app.obrir("Form2");
    m.app.obrir("frmPaso1");
    m.escriure("frmPaso1", "Text7", "5000");
    m.platform.respostes = {core::Resposta::No};
    m.clicar("Form2", "Image3");
    EXPECT_EQ(m.platform.missatges.back(), "Sortir de l'aplicació. Desitja continuar?");
    EXPECT_EQ(m.platform.icones.back(), core::Icona::Pregunta);
    EXPECT_TRUE(m.app.enMarxa());
    EXPECT_EQ(m.f("frmPaso1", "Text47").text(), "5000");
    m.platform.respostes = {core::Resposta::Si};
    m.app.usuariTanca(m.w("Form2")); // the close control asks the same question
    EXPECT_FALSE(m.app.enMarxa());
    EXPECT_TRUE(m.platform.sortit);
}

TEST(Fields, ChangeFiresOnEveryNewTextAndNeverForTheSame) {
    ModelApp m;
    core::Field& f = m.f("frmPaso1", "Text1");
    int canvis = 0;
    f.enCanviar.push_back([&] { ++canvis; });
    f.setText("1");
    f.setText("1");
    f.setText("");
    EXPECT_EQ(canvis, 2);
}

TEST(Trap, NoExceptionLeavesAHandler) {
    ModelApp m;
    m.app.trampa([] { throw calc::ErrorAplicacio(30009, "Valor de fila no vàlid"); });
    m.app.trampa([] { throw std::runtime_error("x"); });
    ASSERT_EQ(m.platform.missatges.size(), 2u);
    EXPECT_EQ(m.platform.missatges[0], "Error #  30009 se generó por Rendalix\rValor de fila no vàlid");
    EXPECT_EQ(m.platform.titols[0], "Error");
    EXPECT_EQ(m.platform.icones[0], core::Icona::Cap);
}

TEST(Windows, DestroyedInsideItsOwnHandlerIsFreedAfterTheEvent) {
    ModelApp m;
    m.app.obrir("frmPaso2");
    m.escriure("frmPaso2", "Text1(0)", "100");
    m.clicar("frmPaso2", "Image8"); // the handler runs on the window it destroys
    EXPECT_EQ(m.app.existent("frmPaso2"), nullptr);
    EXPECT_EQ(m.f("frmPaso2", "Text11").text(), "");
}

// A splash with no wait hands over to the main menu while it is still being shown: the window it
// destroyed must never become, or stay, the active one or a candidate for activation.
TEST(Windows, SplashThatLeavesWhileBeingShownIsNeverActivated) {
    ModelApp m;
    struct LeavesAtOnce : core::AppObserver {
        void mostrada(core::Window& w) override {
            if (auto* splash = dynamic_cast<screens::FrmSplash*>(&w))
                w.app().tick([splash] { splash->continuar(); });
        }
    } observer;
    m.app.setObserver(&observer);
    m.app.obrir("frmSplash");
    m.app.setObserver(nullptr);
    EXPECT_EQ(m.app.existent("frmSplash"), nullptr);
    ASSERT_NE(m.app.existent("Form2"), nullptr);
    EXPECT_EQ(m.app.activa(), m.app.existent("Form2"));
    // Hiding a later window activates the last shown one, reading only windows that exist.
    m.app.obrir("frmPaso1");
    m.clicar("frmPaso1", "Image12");
    EXPECT_EQ(m.app.activa(), m.app.existent("Form2"));
}

} // namespace
