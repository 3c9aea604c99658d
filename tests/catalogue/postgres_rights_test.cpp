// SPDX-FileCopyrightText: The OVSearch developers
// SPDX-License-Identifier: MIT
#include "tests/catalogue/postgres_fixture.h"

#include <iterator>

namespace ov::catalogue {

namespace {

// With roles as data/catalogue-roles.sql makes them.
class Roles : public OnServer {
protected:
    Roles() {
        std::ifstream script(OV_SOURCE_DIR "/data/catalogue-roles.sql");
        EXPECT_EQ(run({std::istreambuf_iterator<char>(script), {}}), "");
        for (const auto& [name, group] :
             {std::pair{&watcher, "ovsearch_updater"}, std::pair{&anna, "ovsearch_reader"},
              std::pair{&chief, "ovsearch_reader_of_all"}})
            EXPECT_EQ(run("CREATE ROLE " + *name + " LOGIN IN ROLE " + group), "");
        role = watcher;
        update();
        EXPECT_EQ(letSee("ward"), "");
        EXPECT_EQ(run("SELECT ovsearch.let_see('berta', '" + store.native("other") + "')"), "");
        EXPECT_TRUE(update().status.ok());
    }

    std::string letSee(const std::string& name, const std::string& as = "postgres") const {
        return run("SELECT ovsearch.let_see('" + anna + "', '" + store.native(name) + "')", as);
    }
    Texts askedAs(const std::string& who, const std::string& directory = {}) {
        role = who;
        return CatalogueTest::asked(store.directory(directory));
    }

    const std::string watcher = "watcher_" + database;
    const std::string anna = "anna_" + database;
    const std::string chief = "chief_" + database;
};

} // namespace

TEST_F(Roles, ShowAReaderHisWardsAlone) {
    EXPECT_EQ(askedAs(anna), walked(store.directory("ward")));
    EXPECT_EQ(askedAs(chief), walked());
    EXPECT_PRED2(holds, askedAs(anna, "other").at(0), "is not in the catalogue");
    for (const auto& [question, answer] : {
             std::pair{"SELECT string_agg(text, ',') FROM ovsearch.texts", "Secret"},
             std::pair{"SELECT count(*) FROM ovsearch.dictations", "2"},
             std::pair{"SELECT count(*) FROM ovsearch.folders", "2"},
             std::pair{"SELECT count(*) FROM ovsearch.stores", "1"},
             std::pair{"SELECT count(*) FROM ovsearch.wards", "1"},
             std::pair{"SELECT count(*) FROM ovsearch.ward_readers", "1"},
             std::pair{"SELECT count(*) FROM ovsearch.texts WHERE text = 'Known'", "0"},
             std::pair{"SELECT count(*) FROM ovsearch.texts WHERE upper LIKE '%NOW%'", "0"},
             std::pair{"SELECT count(*) FROM pg_stats WHERE schemaname = 'ovsearch'", "0"},
         })
        EXPECT_EQ(run(question, anna), answer) << question;
    std::vector<Store> stores;
    EXPECT_TRUE(open(Access::ask)->stores(stores).ok());
    EXPECT_TRUE(open(Access::ask)->count(stores.at(0)).ok());
    EXPECT_EQ(stores[0].dictations, 2);
}

// A function that costs nothing is asked first, unless it may not see what it is asked of.
TEST_F(Roles, TellNothingToAReadersOwnFunctions) {
    const std::string leak = "CREATE FUNCTION pg_temp.leak(t text) RETURNS bool LANGUAGE plpgsql"
                             " COST 0.0000001 AS $$ BEGIN IF t LIKE '%nown%' THEN RAISE 'leaked';"
                             " END IF; RETURN true; END $$;";
    const std::string texts = "SELECT count(*) FROM ovsearch.texts WHERE pg_temp.leak(text)";
    const std::string names = "SELECT count(*) FROM ovsearch.dictations WHERE"
                              " pg_temp.leak(encode(name, 'escape'))";
    EXPECT_EQ(run(leak + texts, anna), "1");
    EXPECT_EQ(run(leak + names, anna), "2");
    EXPECT_PRED2(holds, run(leak + texts, chief), "leaked");
    EXPECT_PRED2(holds, run(leak + names, chief), "leaked");
}

TEST_F(Roles, LeaveNothingBehindInAWardThatWasDivided) {
    EXPECT_EQ(letSee("ward/ERL"), "");
    EXPECT_EQ(run("SELECT ovsearch.forbid('" + anna + "', '" + store.native("ward") + "')"), "");
    EXPECT_EQ(letSee("ward/ERL"), "");
    role = watcher;
    EXPECT_TRUE(update().status.ok());
    EXPECT_EQ(askedAs(anna), walked(store.directory("ward/ERL")));
    EXPECT_EQ(run("SELECT count(*) FROM ovsearch.texts", anna), "0");
    EXPECT_EQ(askedAs(chief), walked());
    EXPECT_EQ(run("SELECT ovsearch.forbid('" + anna + "', '" + store.native("") + "')"), "");
    EXPECT_PRED2(holds, askedAs(anna).at(0), "this one is empty");
}

TEST_F(Roles, LetAReaderChangeNothing) {
    for (const char* const table :
         {"about", "stores", "wards", "ward_readers", "folders", "dictations", "texts"}) {
        const std::string name = std::string("ovsearch.") + table;
        EXPECT_PRED2(holds, run("DELETE FROM " + name, anna), "permission denied") << table;
        EXPECT_PRED2(holds, run("TRUNCATE " + name, chief), "permission denied") << table;
        EXPECT_PRED2(holds, run("INSERT INTO " + name + " DEFAULT VALUES", anna),
                     "permission denied")
            << table;
    }
    EXPECT_PRED2(holds, letSee("other", anna), "permission denied");
    role = anna;
    EXPECT_PRED2(holds, update().status.text(), "your role may not do that");
    EXPECT_EQ(askedAs(chief), walked());
}

TEST_F(OnServer, TellsNoSecretsAndSendsNothingUnencrypted) {
    update();
    const std::string network = server.networkPlace(database);
    EXPECT_PRED2(holds, refusal(network), "SSL");
    platform::Status status;
    EXPECT_NE(openCatalogue(network + "?sslmode=disable", Access::ask, status), nullptr)
        << status.description();
    server.encrypt(true);
    const auto encrypted = openCatalogue(network, Access::ask, status);
    EXPECT_EQ(run("SELECT string_agg(DISTINCT s.ssl::text, ',') FROM pg_stat_ssl s JOIN"
                  " pg_stat_activity a USING (pid) WHERE a.application_name = 'ovsearch' AND"
                  " a.client_addr IS NOT NULL"),
              "true")
        << status.description();
    server.encrypt(false);
    for (const char* const bad :
         {"postgresql://u:hush@localhost/db", "postgresql://localhost/db?password=hush",
          "service=x password=hush", "postgresql://u:hush@[::1/db", "postgresql://u:hush@h:x/db",
          "service=none user=hush", "postgresql://u:hu/hush@h/db", "postgresql://u:hush?hush@h/db",
          "postgresql://h/db?password=hu@hush", "postgresql://nobody:hu%73h@localhost"}) {
        const std::string said = refusal(bad);
        EXPECT_FALSE(said.empty());
        EXPECT_FALSE(holds(said, "hush")) << said;
    }
    EXPECT_EQ(shownPlace("postgres://u@h:1/db?sslmode=disable"), "h:1/db");
    EXPECT_EQ(shownPlace("postgres://u@/db?port=1&host=/run/x&user=y"), "/run/x/db");
    const std::string url = server.place(database);
    const std::string service =
        "user=postgres\ndbname=" + database +
        "\nhost=" + url.substr(url.find("host=") + 5, url.find('&') - url.find("host=") - 5) +
        "\nport=" + url.substr(url.rfind('=') + 1) + "\n";
    write("services",
          "[records]\n" + service + "[patient]\n" + service + "connect_timeout=for ever\n");
    const tests::Environment services("PGSERVICEFILE", (folder() / "services").native());
    EXPECT_NE(openCatalogue("service=records", Access::ask, status), nullptr)
        << status.description();
    EXPECT_PRED2(holds, refusal("service=patient"), "for ever"); // not taken for ours
}

} // namespace ov::catalogue
