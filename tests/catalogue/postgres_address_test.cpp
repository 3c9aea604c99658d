// SPDX-FileCopyrightText: The OVSearch developers
// SPDX-License-Identifier: MIT
#include "tests/catalogue/postgres_fixture.h"

namespace ov::catalogue {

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

TEST_F(OnServer, TakesPasswordsFromThePasswordFile) {
    update();
    EXPECT_EQ(run("DROP ROLE IF EXISTS locked; CREATE ROLE locked SUPERUSER LOGIN PASSWORD 'hush'"),
              "");
    const std::string place = server.place(database, server.locked);
    const tests::Environment passwords("PGPASSFILE", (folder() / "passwords").native());
    const char* const refused = "does not let you in";
    EXPECT_PRED2(holds, refusal(place), refused);
    for (const char* const password : {"wrong", "hush"}) {
        write("passwords", std::string("*:*:*:locked:") + password + "\n");
        fs::permissions(folder() / "passwords", fs::perms::owner_read);
        platform::Status status;
        EXPECT_EQ(openCatalogue(place, Access::ask, status) != nullptr,
                  password == std::string("hush"));
        EXPECT_EQ(status.number(), status.ok() ? 0 : EACCES) << status.description();
        fs::remove(folder() / "passwords");
        const tests::Environment inSight("PGPASSWORD", password);
        EXPECT_NE(refusal(place), "");
    }
}

} // namespace ov::catalogue
