// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session as a front end drives it: events in, the view state and what
// is to be done out. Nothing here knows of a window.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "Ansagen.h"
#include "Befehlsoptionen.h"
#include "Einstellungen.h"
#include "Protokollzeile.h"
#include "Sitzung.h"
#include "Skriptzufall.h"

using namespace lesoplan;

namespace lesoplan::wirkung {
// What a failing comparison of effects shows.
void PrintTo(const Wirkung& w, std::ostream* aus)
{
    static constexpr std::array<const char*, std::variant_size_v<Wirkung>> namen = {
        "Zeigen",  "Sprechen",           "StimmeVorbereiten",  "StimmeBereithalten", "InfofensterZeigen",
        "Ansagen", "BeimFokusMarkieren", "AntwortMarkieren",   "TasteZurAntwort",    "AntwortLeeren",
        "Melden",  "ProtokollOeffnen",   "ProtokollSchreiben", "ProtokollSchliessen"};
    *aus << namen.at(w.index());
    if (const auto* melden = std::get_if<Melden>(&w)) {
        *aus << " «" << melden->text << "»";
    } else if (const auto* ansagen = std::get_if<Ansagen>(&w)) {
        *aus << (ansagen->ziel == Bedienelement::Antwortfeld ? " Antwortfeld" : " NaechsteZahl") << " «"
             << ansagen->text << "»";
    } else if (const auto* sprechen = std::get_if<Sprechen>(&w)) {
        *aus << " «" << sprechen->worte << "»";
    } else if (const auto* markieren = std::get_if<BeimFokusMarkieren>(&w)) {
        *aus << ' ' << markieren->markieren;
    }
}
} // namespace lesoplan::wirkung

namespace {

using namespace lesoplan::wirkung;

// Draws that give 12000305 (Skriptzufall.h), again and again.
const std::vector<int> Aufgabe12000305 = {3, 3, 4, 0, 0, 1, 4, 2, 6, 4};
const std::string Grund = "es fehlt das Paket speech-dispatcher";

Einstellungen mitUebung(Uebung uebung)
{
    Einstellungen einstellungen;
    einstellungen.uebung = uebung;
    return einstellungen;
}

// A session with scripted tasks, a clock a test moves on by hand, and the
// settings already in.
struct Sitzungsprobe {
    explicit Sitzungsprobe(const Einstellungen& einstellungen = {}, const Befehlsoptionen& optionen = {})
        : sitzung([this] { return jetzt; }, [] { return std::int64_t{1772435730}; })
    {
        sitzung.zufallsquelleSetzen(zufall);
        eingestellt = sitzung.einstellen(einstellungen, optionen);
    }

    // Every kind of effect given back since the last call, by its index.
    template <typename W>
    [[nodiscard]] static std::vector<W> alle(const Wirkungen& wirkungen)
    {
        std::vector<W> gefunden;
        for (const Wirkung& w : wirkungen) {
            if (const auto* passend = std::get_if<W>(&w)) {
                gefunden.push_back(*passend);
            }
        }
        return gefunden;
    }

    std::chrono::steady_clock::time_point jetzt{};
    Skriptzufall zufall{Aufgabe12000305, true};
    Sitzung sitzung;
    Wirkungen eingestellt;
};

std::vector<Melden> meldungen(const Wirkungen& wirkungen)
{
    return Sitzungsprobe::alle<Melden>(wirkungen);
}

bool hatProtokollwirkung(const Wirkungen& wirkungen)
{
    return std::ranges::any_of(wirkungen, [](const Wirkung& w) {
        return std::holds_alternative<ProtokollOeffnen>(w) || std::holds_alternative<ProtokollSchreiben>(w) ||
               std::holds_alternative<ProtokollSchliessen>(w);
    });
}

TEST(Sitzung, StartsTheClassicGameAsTheWindowAlwaysDid)
{
    Sitzungsprobe probe;
    EXPECT_EQ(probe.eingestellt, (Wirkungen{Zeigen{}}));
    const Wirkungen start = probe.sitzung.starten();
    const Spiel& spiel = probe.sitzung.spiel();
    EXPECT_EQ(start, (Wirkungen{Zeigen{}, Ansagen{Bedienelement::Antwortfeld, ansageNeueAufgabe(spiel)},
                                StimmeBereithalten{}}));
    EXPECT_EQ(spiel.zahl().alsUtf8(), "12 000 305");
    EXPECT_TRUE(probe.sitzung.gestartet());
    // The view is the game's, with the repeat control hidden as it always was.
    Ansicht erwartet = ansichtVon(spiel);
    erwartet.hoerknopf = Hoerknopfansicht{false, true, "Spricht die Zahl noch einmal (F5)"};
    EXPECT_EQ(probe.sitzung.ansicht(), erwartet);
}

TEST(Sitzung, TheRepeatControlIsLeftAloneUntilTheSettingsOrAMissingVoiceAreKnown)
{
    Sitzung sitzung;
    EXPECT_EQ(sitzung.ansicht().hoerknopf, std::nullopt);
    EXPECT_EQ(sitzung.stimmeFehlt(Grund), (Wirkungen{Zeigen{}})) << "vor dem Start keine Meldung";
    EXPECT_EQ(sitzung.ansicht().hoerknopf, (Hoerknopfansicht{false, false, "Vorlesen geht nicht: " + Grund + "."}));
}

TEST(Sitzung, EachEventOfTheGameGivesItsEffectsInOrder)
{
    Sitzungsprobe probe{mitUebung(Uebung::Schreiben)};
    Sitzung& s = probe.sitzung;
    static_cast<void>(s.starten());
    EXPECT_EQ(s.antwortGeaendert("zwölf"), (Wirkungen{Zeigen{}}));

    const Wirkungen falsch = s.antworten("zwölf");
    EXPECT_EQ(falsch, (Wirkungen{BeimFokusMarkieren{true}, Zeigen{}, AntwortMarkieren{s.spiel().markierung()},
                                 Ansagen{Bedienelement::NaechsteZahl, ansageNachAntwort(s.spiel())}}));

    EXPECT_EQ(s.loesungZeigen(), (Wirkungen{Zeigen{}, BeimFokusMarkieren{true}, AntwortMarkieren{},
                                            Ansagen{Bedienelement::Antwortfeld, ansageNachLoesung(s.spiel())}}));

    const Wirkungen naechste = s.naechsteZahl();
    EXPECT_EQ(naechste,
              (Wirkungen{BeimFokusMarkieren{false}, Ansagen{Bedienelement::Antwortfeld, ansageNeueAufgabe(s.spiel())},
                         AntwortLeeren{}, Zeigen{}}));
    EXPECT_FALSE(s.ansicht().okMoeglich) << "das geleerte Feld zählt als Änderung";
}

TEST(Sitzung, TheDigitFieldSelectsNothingItselfAfterAnAnswer)
{
    Sitzungsprobe probe;
    static_cast<void>(probe.sitzung.starten());
    const Wirkungen richtig = probe.sitzung.antworten("12000305");
    EXPECT_TRUE(Sitzungsprobe::alle<AntwortMarkieren>(richtig).empty());
    EXPECT_EQ(probe.sitzung.spiel().anzahlRichtig(), 1);
}

// The listening exercise speaks each new task; the others never do.
TEST(Sitzung, OnlyTheListeningExerciseSpeaksItsTasks)
{
    for (const Uebung uebung : {Uebung::Lesen, Uebung::Hoeren, Uebung::Schreiben}) {
        Sitzungsprobe probe{mitUebung(uebung)};
        const bool hoeren = uebung == Uebung::Hoeren;
        EXPECT_EQ(Sitzungsprobe::alle<StimmeVorbereiten>(probe.eingestellt).size(), hoeren ? 1U : 0U) << uebung.name();
        EXPECT_EQ(probe.sitzung.spiel().stimmeWirdBereit(), hoeren) << uebung.name();
        const Wirkungen start = probe.sitzung.starten();
        EXPECT_EQ(Sitzungsprobe::alle<Sprechen>(start).size(), hoeren ? 1U : 0U) << uebung.name();
        EXPECT_EQ(Sitzungsprobe::alle<StimmeBereithalten>(start).size(), hoeren ? 0U : 1U) << uebung.name();
        EXPECT_EQ(Sitzungsprobe::alle<Sprechen>(probe.sitzung.naechsteZahl()).size(), hoeren ? 1U : 0U)
            << uebung.name();
        // F5 says the task in any exercise, once and not as a new one.
        const std::vector<Sprechen> wiederholt = Sitzungsprobe::alle<Sprechen>(probe.sitzung.wiederholen());
        ASSERT_EQ(wiederholt.size(), 1U) << uebung.name();
        EXPECT_EQ(wiederholt[0].worte, probe.sitzung.spiel().vorleseText());
        EXPECT_EQ(wiederholt[0].saetze, probe.sitzung.spiel().vortrag(false));
    }
}

TEST(Sitzung, AVoiceThatGetsReadyEndsTheWaitInTheTaskBox)
{
    Sitzungsprobe probe{mitUebung(Uebung::Hoeren)};
    EXPECT_TRUE(probe.sitzung.spiel().stimmeWirdBereit());
    EXPECT_EQ(probe.sitzung.stimmeBereit(), (Wirkungen{Zeigen{}}));
    EXPECT_FALSE(probe.sitzung.spiel().stimmeWirdBereit());
    EXPECT_EQ(probe.sitzung.stimmeBereit(), Wirkungen{}) << "nichts mehr zu zeigen";
    // Settings made again after the voice answered do not wait for it.
    static_cast<void>(probe.sitzung.einstellen(mitUebung(Uebung::Hoeren), {}));
    EXPECT_FALSE(probe.sitzung.spiel().stimmeWirdBereit());
}

// When the voice goes missing, in which exercise, and whether F5 was
// pressed: what the pupil is told, and what he plays on with.
struct Mangelfall {
    const char* name;
    Uebung uebung;
    bool vorDemStart;
    bool f5;
    // Empty: no message at all.
    std::string meldung;
    Uebung danach;
};

const std::string InWorten =
    "Die Zahlen können nicht vorgesprochen werden: " + Grund + ".\n\nDas Spiel zeigt sie deshalb in Worten.";
const std::string NichtVorlesbar = "Die Zahl kann nicht vorgelesen werden: " + Grund + ".";

class Sprachmangel : public testing::TestWithParam<Mangelfall> {};

TEST_P(Sprachmangel, IsReportedOnceWhereItMatters)
{
    const Mangelfall& fall = GetParam();
    Sitzungsprobe probe{mitUebung(fall.uebung)};
    Sitzung& s = probe.sitzung;
    std::vector<Melden> gemeldet;
    const auto sammeln = [&gemeldet](const Wirkungen& wirkungen) {
        for (const Melden& m : meldungen(wirkungen)) {
            gemeldet.push_back(m);
        }
    };
    if (fall.vorDemStart) {
        sammeln(s.stimmeFehlt(Grund));
        EXPECT_TRUE(gemeldet.empty()) << "vor der ersten Aufgabe wird nichts gemeldet";
    }
    const Wirkungen start = s.starten();
    sammeln(start);
    if (!fall.vorDemStart) {
        sammeln(s.stimmeFehlt(Grund));
    }
    if (fall.f5) {
        const Wirkungen f5 = s.wiederholen();
        EXPECT_TRUE(Sitzungsprobe::alle<Sprechen>(f5).empty()) << "ohne Stimme wird nichts gesprochen";
        sammeln(f5);
    }
    if (fall.meldung.empty()) {
        EXPECT_TRUE(gemeldet.empty()) << gemeldet.front().text;
    } else {
        ASSERT_EQ(gemeldet.size(), 1U);
        EXPECT_EQ(gemeldet[0].text, fall.meldung);
        EXPECT_EQ(gemeldet[0].anlass, Anlass::Sprachmangel);
        // Once told, never again: not on F5, a new task or the voice's
        // next report.
        gemeldet.clear();
        sammeln(s.wiederholen());
        sammeln(s.stimmeFehlt(Grund));
        sammeln(s.naechsteZahl());
        sammeln(s.wiederholen());
        EXPECT_TRUE(gemeldet.empty()) << gemeldet.front().text;
    }
    EXPECT_EQ(s.spiel().uebung(), fall.danach);
    EXPECT_FALSE(s.spiel().stimmeWirdBereit());
    // The repeat control stays where it was chosen, locked, with the reason.
    ASSERT_TRUE(s.ansicht().hoerknopf.has_value());
    EXPECT_EQ(*s.ansicht().hoerknopf,
              (Hoerknopfansicht{fall.uebung == Uebung::Hoeren, false, "Vorlesen geht nicht: " + Grund + "."}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sprachmangel,
    testing::Values(Mangelfall{"HoerenVorher", Uebung::Hoeren, true, false, InWorten, Uebung::Lesen},
                    Mangelfall{"HoerenNachher", Uebung::Hoeren, false, false, InWorten, Uebung::Lesen},
                    Mangelfall{"HoerenMitF5", Uebung::Hoeren, false, true, InWorten, Uebung::Lesen},
                    Mangelfall{"LesenOhneF5", Uebung::Lesen, true, false, "", Uebung::Lesen},
                    Mangelfall{"LesenVorherMitF5", Uebung::Lesen, true, true, NichtVorlesbar, Uebung::Lesen},
                    Mangelfall{"LesenNachherMitF5", Uebung::Lesen, false, true, NichtVorlesbar, Uebung::Lesen},
                    Mangelfall{"SchreibenOhneF5", Uebung::Schreiben, false, false, "", Uebung::Schreiben},
                    Mangelfall{"SchreibenMitF5", Uebung::Schreiben, true, true, NichtVorlesbar, Uebung::Schreiben}),
    [](const testing::TestParamInfo<Mangelfall>& info) { return std::string(info.param.name); });

TEST(Sitzung, TheListeningExerciseShowsTheWordsBeforeItReportsTheMissingVoice)
{
    Sitzungsprobe probe{mitUebung(Uebung::Hoeren)};
    static_cast<void>(probe.sitzung.starten());
    const Wirkungen fehlt = probe.sitzung.stimmeFehlt(Grund);
    ASSERT_EQ(fehlt.size(), 3U);
    EXPECT_EQ(fehlt[1], Wirkung{Zeigen{}}) << "die Worte stehen da, bevor die Meldung aufgeht";
    EXPECT_TRUE(std::holds_alternative<Melden>(fehlt[2]));
    EXPECT_EQ(probe.sitzung.ansicht().aufgabenZeilen, probe.sitzung.spiel().worte());
}

// Each event's record effects: none at all without a record asked for.
TEST(Sitzung, WithoutARecordNoEventTouchesOne)
{
    Sitzungsprobe probe{mitUebung(Uebung::Hoeren)};
    Sitzung& s = probe.sitzung;
    const std::vector<std::function<Wirkungen()>> ereignisse = {
        [&] { return s.vorbereiten(mitUebung(Uebung::Hoeren), {}); },
        [&] { return s.starten(); },
        [&] { return s.antwortGeaendert("1"); },
        [&] { return s.antworten("1"); },
        [&] { return s.loesungZeigen(); },
        [&] { return s.eingabetaste("1"); },
        [&] { return s.wiederholen(); },
        [&] { return s.stimmeBereit(); },
        [&] { return s.naechsteZahl(); },
        [&] { return s.antworten("12000305"); },
        [&] { return s.stimmeFehlt(Grund); },
        [&] { return s.protokollGeoeffnet("Anna"); },
        [&] { return s.beenden(); },
    };
    for (std::size_t i = 0; i < ereignisse.size(); ++i) {
        EXPECT_FALSE(hatProtokollwirkung(ereignisse[i]())) << "Ereignis " << i;
    }
    EXPECT_FALSE(s.protokollOffen());
    EXPECT_EQ(s.spiel().anzahlFalsch(), 1) << "die Ereignisse sind angekommen";
    EXPECT_EQ(s.spiel().anzahlRichtig(), 1);
}

TEST(Sitzung, TheRecordIsOpenedBeforeTheFirstTaskAndGetsALinePerJudgedAnswer)
{
    Einstellungen einstellungen;
    einstellungen.protokollordner = "~/Protokolle";
    einstellungen.nameFragen = true;
    Sitzungsprobe probe{einstellungen};
    Sitzung& s = probe.sitzung;

    EXPECT_EQ(s.starten(), (Wirkungen{ProtokollOeffnen{"~/Protokolle", true}}));
    EXPECT_TRUE(s.spiel().zahl().leer()) << "die erste Aufgabe wartet auf das Protokoll";
    EXPECT_EQ(s.starten(), Wirkungen{}) << "es wird nur einmal geöffnet";
    const Wirkungen start = s.protokollGeoeffnet("Anna");
    EXPECT_FALSE(hatProtokollwirkung(start));
    EXPECT_EQ(s.spiel().zahl().alsUtf8(), "12 000 305");
    EXPECT_TRUE(s.protokollOffen());
    EXPECT_EQ(s.protokollGeoeffnet("Bert"), Wirkungen{}) << "nur auf die eigene Frage";

    probe.jetzt += std::chrono::milliseconds(3460);
    EXPECT_FALSE(hatProtokollwirkung(s.antwortGeaendert("12000350")));
    const Wirkungen erste = s.antworten("12000350");
    EXPECT_FALSE(hatProtokollwirkung(s.loesungZeigen()));
    probe.jetzt += std::chrono::milliseconds(1000);
    const Wirkungen zweite = s.antworten("12000305");
    EXPECT_FALSE(hatProtokollwirkung(s.naechsteZahl()));
    const Wirkungen dritte = s.antworten("7");

    // Each line comes first, before anything else is done.
    std::string text(protokollkopf());
    for (const Wirkungen* w : {&erste, &zweite, &dritte}) {
        ASSERT_FALSE(w->empty());
        const auto* zeile = std::get_if<ProtokollSchreiben>(&w->front());
        ASSERT_NE(zeile, nullptr);
        text += zeile->zeile;
    }
    const GelesenesProtokoll gelesen = protokollLesen(text);
    ASSERT_EQ(gelesen.eintraege.size(), 3U) << gelesen.fehler;
    const auto& e = gelesen.eintraege;
    EXPECT_EQ(e[0].name, "Anna");
    EXPECT_EQ(e[0].aufgabe, "12 000 305");
    EXPECT_EQ(e[0].versuch, 1);
    EXPECT_EQ(e[0].zehntelsekunden, 35);
    EXPECT_FALSE(e[0].richtig);
    EXPECT_EQ(e[1].versuch, 2);
    EXPECT_TRUE(e[1].loesungGezeigt);
    EXPECT_TRUE(e[1].richtig);
    EXPECT_EQ(e[2].versuch, 1);
    EXPECT_FALSE(e[2].loesungGezeigt);

    EXPECT_EQ(s.beenden(), (Wirkungen{ProtokollSchliessen{}}));
    EXPECT_EQ(s.beenden(), Wirkungen{}) << "nur einmal geschlossen";
    EXPECT_FALSE(hatProtokollwirkung(s.antworten("1")));
}

TEST(Sitzung, ARecordThatCouldNotBeOpenedLeavesTheGameWithoutOne)
{
    Befehlsoptionen optionen;
    optionen.protokoll = "/nirgends";
    Sitzungsprobe probe{{}, optionen};
    EXPECT_EQ(probe.sitzung.starten(), (Wirkungen{ProtokollOeffnen{"/nirgends", false}}));
    EXPECT_EQ(probe.sitzung.ohneProtokoll().size(), 3U);
    EXPECT_FALSE(probe.sitzung.protokollOffen());
    EXPECT_FALSE(hatProtokollwirkung(probe.sitzung.antworten("1")));
    EXPECT_FALSE(hatProtokollwirkung(probe.sitzung.beenden()));
}

// The options win over the settings file, key by key; what they leave
// open, the file decides.
TEST(Sitzung, OptionsWinOverTheSettingsFile)
{
    struct Fall {
        const char* name;
        std::function<void(Einstellungen&)> datei;
        std::function<void(Befehlsoptionen&)> optionen;
        std::function<bool(const Einstellungen&)> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"nichts", [](Einstellungen&) {}, [](Befehlsoptionen&) {},
         [](const Einstellungen& e) { return e == Einstellungen{}; }},
        {"Übung aus der Datei", [](Einstellungen& e) { e.uebung = Uebung::Schreiben; }, [](Befehlsoptionen&) {},
         [](const Einstellungen& e) { return e.uebung == Uebung::Schreiben; }},
        {"Übung der Option", [](Einstellungen& e) { e.uebung = Uebung::Schreiben; },
         [](Befehlsoptionen& o) { o.uebung = Uebung::Hoeren; },
         [](const Einstellungen& e) { return e.uebung == Uebung::Hoeren; }},
        {"Stellen ersetzen den Zahlenraum", [](Einstellungen& e) { e.zahlenraum = 1000; },
         [](Befehlsoptionen& o) {
             o.stellen = Stellenbereich{3, 4};
         },
         [](const Einstellungen& e) {
             return e.stellen == Stellenbereich{3, 4} && !e.zahlenraum;
         }},
        {"Größe", [](Einstellungen& e) { e.groesse = 150; }, [](Befehlsoptionen& o) { o.groesse = 200; },
         [](const Einstellungen& e) { return e.groesse == 200; }},
        {"Größe aus der Datei", [](Einstellungen& e) { e.groesse = 150; }, [](Befehlsoptionen&) {},
         [](const Einstellungen& e) { return e.groesse == 150; }},
        {"Protokoll", [](Einstellungen& e) { e.protokollordner = "/a"; },
         [](Befehlsoptionen& o) { o.protokoll = "/b"; },
         [](const Einstellungen& e) { return e.protokollordner == "/b"; }},
        {"Kontrast bleibt", [](Einstellungen& e) { e.kontrast = Kontrast::Hoch; }, [](Befehlsoptionen&) {},
         [](const Einstellungen& e) { return e.kontrast == Kontrast::Hoch; }},
    };
    for (const Fall& fall : faelle) {
        Einstellungen datei;
        fall.datei(datei);
        Befehlsoptionen optionen;
        fall.optionen(optionen);
        Sitzung sitzung;
        static_cast<void>(sitzung.einstellen(datei, optionen));
        EXPECT_TRUE(fall.erwartet(sitzung.einstellungen())) << fall.name;
        // And the game plays what they merge to.
        EXPECT_EQ(sitzung.spiel().uebung(), sitzung.einstellungen().uebung) << fall.name;
    }
}

TEST(Sitzung, TheVoiceAndTheAboutDialogAreReadiedForWhatTheOptionsAndTheFileMergeTo)
{
    Befehlsoptionen hoeren;
    hoeren.uebung = Uebung::Hoeren;
    Befehlsoptionen lesen;
    lesen.uebung = Uebung::Lesen;
    Sitzung sitzung;
    const Wirkung info = InfofensterZeigen{100};
    EXPECT_EQ(sitzung.vorbereiten({}, hoeren), (Wirkungen{StimmeVorbereiten{}, info}));
    EXPECT_EQ(sitzung.vorbereiten(mitUebung(Uebung::Hoeren), {}), (Wirkungen{StimmeVorbereiten{}, info}));
    EXPECT_EQ(sitzung.vorbereiten(mitUebung(Uebung::Hoeren), lesen), Wirkungen{info});
    EXPECT_EQ(sitzung.vorbereiten({}, {}), Wirkungen{info});
    // The about dialog at the size the window will have.
    Einstellungen gross;
    gross.groesse = 150;
    Befehlsoptionen groesser;
    groesser.groesse = 200;
    EXPECT_EQ(sitzung.vorbereiten(gross, {}), Wirkungen{InfofensterZeigen{150}});
    EXPECT_EQ(sitzung.vorbereiten(gross, groesser), Wirkungen{InfofensterZeigen{200}});
    EXPECT_EQ(sitzung.einstellungen(), Einstellungen{}) << "nur vorbereitet, nicht eingestellt";
}

// Under the right answer shown, Ok on the answer judged and left as it was
// goes on to the next task and counts nothing; a changed answer is judged.
TEST(Sitzung, AnUnchangedJudgedAnswerIsNotJudgedTwice)
{
    Einstellungen einstellungen;
    einstellungen.protokollordner = "/klasse";
    Sitzungsprobe probe{einstellungen};
    Sitzung& s = probe.sitzung;
    static_cast<void>(s.starten());
    static_cast<void>(s.protokollGeoeffnet("Anna"));
    static_cast<void>(s.antwortGeaendert("1"));
    static_cast<void>(s.antworten("1"));
    static_cast<void>(s.loesungZeigen());
    const std::uint64_t vorher = s.spiel().aufgabenzahl();

    const Wirkungen weiter = s.eingabetaste("1");
    EXPECT_EQ(s.spiel().anzahlFalsch(), 1);
    EXPECT_EQ(s.spiel().aufgabenzahl(), vorher + 1);
    EXPECT_FALSE(hatProtokollwirkung(weiter));
    EXPECT_TRUE(std::holds_alternative<AntwortLeeren>(weiter.at(2)));

    static_cast<void>(s.antwortGeaendert("2"));
    static_cast<void>(s.antworten("2"));
    static_cast<void>(s.loesungZeigen());
    static_cast<void>(s.antwortGeaendert("3"));
    const Wirkungen geaendert = s.eingabetaste("3");
    EXPECT_EQ(s.spiel().anzahlFalsch(), 3);
    EXPECT_EQ(s.spiel().aufgabenzahl(), vorher + 1);
    EXPECT_EQ(Sitzungsprobe::alle<ProtokollSchreiben>(geaendert).size(), 1U);
}

// After an answer the focus waits on a button, and a key typed there is
// meant for the answer: a letter on the answer as it was judged starts it
// anew, one on an answer changed since, and every edit key, go on at its
// end. Before an answer, and for the button's own keys, nothing.
TEST(Sitzung, AKeyTypedOnAButtonAfterAnAnswerGoesToTheAnswer)
{
    struct Fall {
        const char* name;
        bool beantwortet;
        bool geaendert;
        Knopftaste taste;
        Wirkungen erwartet;
    };
    const std::vector<Fall> faelle = {
        {"vor der Antwort", false, false, Knopftaste::Schreibt, {}},
        {"Knopftaste", true, false, Knopftaste::Andere, {}},
        {"Buchstabe auf dem Urteil", true, false, Knopftaste::Schreibt, {TasteZurAntwort{true}}},
        {"Rücktaste auf dem Urteil", true, false, Knopftaste::Bearbeitet, {TasteZurAntwort{false}}},
        {"Buchstabe nach Änderung", true, true, Knopftaste::Schreibt, {TasteZurAntwort{false}}},
        {"Rücktaste nach Änderung", true, true, Knopftaste::Bearbeitet, {TasteZurAntwort{false}}},
    };
    for (const Fall& fall : faelle) {
        Sitzungsprobe probe;
        Sitzung& s = probe.sitzung;
        static_cast<void>(s.starten());
        if (fall.beantwortet) {
            static_cast<void>(s.antwortGeaendert("12000304"));
            static_cast<void>(s.antworten("12000304"));
        }
        if (fall.geaendert) {
            static_cast<void>(s.antwortGeaendert("1200030"));
        }
        EXPECT_EQ(s.tasteAufKnopf(fall.taste), fall.erwartet) << fall.name;
        EXPECT_EQ(s.spiel().anzahlFalsch(), fall.beantwortet ? 1 : 0) << fall.name << ": nichts beurteilt";
    }
}

TEST(Sitzung, EnterDoesNothingWhereOkCannotBePressed)
{
    Sitzungsprobe probe;
    static_cast<void>(probe.sitzung.starten());
    EXPECT_EQ(probe.sitzung.eingabetaste(""), Wirkungen{});
    static_cast<void>(probe.sitzung.antwortGeaendert("12000305"));
    static_cast<void>(probe.sitzung.eingabetaste("12000305"));
    EXPECT_EQ(probe.sitzung.spiel().anzahlRichtig(), 1);
    EXPECT_EQ(probe.sitzung.eingabetaste("12000305"), Wirkungen{}) << "einmal beurteilt";
    EXPECT_EQ(probe.sitzung.spiel().anzahlRichtig(), 1);
}

// Nothing the session calls while it draws a task can run an event of its
// own: an event from within is refused, and the task drawn is whole.
TEST(Sitzung, AnEventFromWithinADrawingIsRefused)
{
    Sitzung sitzung;
    static_cast<void>(sitzung.einstellen({}, {}));
    Skriptzufall skript(Aufgabe12000305, true);
    std::vector<Wirkungen> vonInnen;
    sitzung.zufallsquelleSetzen([&](int grenze) {
        vonInnen.push_back(sitzung.naechsteZahl());
        vonInnen.push_back(sitzung.antworten("1"));
        vonInnen.push_back(sitzung.eingabetaste("1"));
        vonInnen.push_back(sitzung.wiederholen());
        vonInnen.push_back(sitzung.stimmeFehlt(Grund));
        vonInnen.push_back(sitzung.beenden());
        return skript(grenze);
    });
    const Wirkungen start = sitzung.starten();
    EXPECT_EQ(start.size(), 3U);
    static_cast<void>(sitzung.antworten("1"));
    const Wirkungen naechste = sitzung.naechsteZahl();
    EXPECT_EQ(naechste.size(), 4U);

    ASSERT_FALSE(vonInnen.empty());
    for (const Wirkungen& w : vonInnen) {
        EXPECT_EQ(w, Wirkungen{});
    }
    EXPECT_EQ(sitzung.spiel().aufgabenzahl(), 2U);
    EXPECT_EQ(sitzung.spiel().zahl().alsUtf8(), "12 000 305");
    EXPECT_EQ(sitzung.spiel().anzahlFalsch(), 1);
    EXPECT_EQ(sitzung.spiel().uebung(), Uebung::Lesen);
    // And afterwards each is taken again.
    EXPECT_EQ(sitzung.stimmeFehlt(Grund), (Wirkungen{Zeigen{}}));
}

} // namespace
