/*
 * Drives the game's title screen with short play scripts and checks both what the player sees and
 * which bytes the save files hold afterwards. The tests cover the language choice, the first
 * start, files that are damaged or readable only in part, and the move of a game to another device
 * by code and password. Most of them write a saved game, damage a file or set a fault, call Launch
 * so that the game meets it, and then play on. The device change tests run once with a folder and
 * once with a WebDAV server as the store, and share Send, which gives the issued code.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "game/photo/PhotoInvitationManager.h"
#include "support/CafeTest.h"
#include "support/DataFolder.h"
#include "support/Loopback.h"
#include "support/SavedGame.h"

namespace Qb::Kivo {
namespace {

using support::ReadText;
using testing::StartsWith;

class TitleTest : public support::CafeTest {
 protected:
  // Compares the path of the active scene, so it stays false while the opening text is running and
  // turns true only when the main scene has taken over.
  bool InMainScene() { return GetWorld().ActiveScene() == eUserSceneKindExtension::GetPath(eUserSceneKind::Main); }
};

TEST_F(TitleTest, PickingALanguageChangesTheTitleAtOnceAndIsStored) {
  ASSERT_TRUE(Play(R"(tap "Language"
                      until "English"
                      tap "日本語"
                      wait 0.3)"));
  EXPECT_TRUE(Sees("はじめる") && Sees("機種変更"));
  const std::string file = ReadText(DataFile("languageFile.sav"));
  ASSERT_EQ(file.size(), 40u);
  // Bytes 8 to 11 hold the number of the language, which is 0 for the row just picked. Tests
  // further down put a 9 into byte 11 to name a language that does not exist.
  EXPECT_EQ(file.substr(8, 4), std::string(4, '\0'));

  // A row that is tapped while its window fades out must not count at the next opening.
  ASSERT_TRUE(Play("tap \"Language\"\nwait 0.3\nback"));
  // The tap goes to the place of the second row on the screen, not to a text, because the window
  // is already closing after `back`.
  Tap(ScreenPosition(Top().At("CanvasTitle/PanelWindowLanguage/ImageWindow/ScrollView/Viewport/Content").Child(1)));
  // A choice left over from the fade would take effect when the window opens again, so it is
  // opened and closed once more before the title is checked for still being in Japanese.
  ASSERT_TRUE(Play("wait 0.3\ntap \"Language\"\nwait 0.3\nback\nwait 0.3"));
  EXPECT_TRUE(Sees("はじめる"));
}

TEST_F(TitleTest, TheFirstStartNeedsTheTermsAndTheServersTime) {
  // Nothing has been written to this path yet, so the start that follows the agreement ends in the
  // communication message.
  options.settings.config.source = folder / "config.json";
  // Declining must not count as an answer: the second Start has to ask again, or the script would
  // not find the terms to tap.
  ASSERT_TRUE(Play(R"(tap "Start"
                      tap "Decline"
                      tap "Start"
                      tap "Terms and Conditions"
                      tap "Agree"
                      until "Communication failed at"
                      tap "OK")"));
  // Matches a list of exactly one address, so a second page opened by any of these taps would fail
  // the test as well.
  EXPECT_THAT(device->OpenedUrls(), testing::ElementsAre(testing::HasSubstr("terms")));

  // An empty JSON object is enough for the start to go on. The agreement given before the failure
  // is kept, as this script goes from Start to the opening text without agreeing again.
  support::WriteText(folder / "config.json", "{}");
  // The two checks below bracket the length of the opening text: 7.5 seconds after it appears it
  // is still running, and at 8.5 seconds the main scene must be there.
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"This game focuses\"\nwait 7.5"));
  EXPECT_FALSE(InMainScene());
  Wait(1);
  EXPECT_TRUE(InMainScene());

  // One second leaves no room for the opening text, so this start must go straight from the title
  // to the main scene.
  Launch();
  ASSERT_TRUE(Play("tap \"Start\"\nwait 1"));
  EXPECT_TRUE(InMainScene());
}

TEST_F(TitleTest, ADamagedSharedSaveIsKeptAndAGameGoesOnOnlyFromTwoWholeCopies) {
  support::SavedGame().SetPoints(1234, 5).Write();
  const std::string whole = ReadText(DataFile("SD_SHARE.sav"));
  const std::string privateSave = ReadText(DataFile("SD_PRIVATE_1.sav"));
  // The flag says whether the game goes on. The first half of the shared save still holds two
  // whole copies and is enough, but the first eighth is not, and neither is a file of other bytes.
  const std::pair<std::string, bool> cases[] = {
      {"damaged", false}, {whole.substr(0, whole.size() / 2), true}, {whole.substr(0, whole.size() / 8), false}};
  for (const auto& [file, goesOn] : cases) {
    SCOPED_TRACE(file.size());
    // Copies kept by the round before have to go, because a kept copy is not overwritten: the next
    // one would be named .bad.2 and the checks below would read the old one.
    std::filesystem::remove(DataFile("SD_SHARE.sav.bad"));
    std::filesystem::remove(DataFile("SD_PRIVATE_1.sav.bad"));
    // The private save is put back too, since a round that begins a new game sets it aside.
    support::WriteText(DataFile("SD_PRIVATE_1.sav"), privateSave);
    support::WriteText(DataFile("SD_SHARE.sav"), file);
    Launch();
    ASSERT_TRUE(Play("until \"in this folder\""));
    // Exactly one of the two messages may appear, depending on whether whole copies were found.
    EXPECT_EQ(Sees("The saved game was damaged,\nbut a whole copy of it was read."), goesOn);
    EXPECT_EQ(Sees("The saved game could not be read."), !goesOn);
    ASSERT_TRUE(Play("tap \"OK\"\ntap \"Start\"\nwait 3"));
    EXPECT_TRUE(InMainScene());
    // A finished tutorial and 1234 feathers tell the old game from a newly begun one.
    EXPECT_EQ(Saves().Sys_GetTutorialEnd(), goesOn);
    EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather) == 1234, goesOn);
    EXPECT_EQ(ReadText(DataFile("SD_SHARE.sav.bad")), file);
    // When the shared save is lost, the private one is set aside with it although it is whole.
    // When the game goes on, no such copy is made, and reading the missing file gives an empty
    // string.
    EXPECT_EQ(ReadText(DataFile("SD_PRIVATE_1.sav.bad")), goesOn ? "" : privateSave);
  }
}

TEST_F(TitleTest, AFileReadInPartIsToldAtOneStartAndWrittenWholeAgain) {
  support::SavedGame().SetPoints(1234, 5).AddPhotos(0).Write();
  const std::string share = ReadText(DataFile("SD_SHARE.sav"));
  const std::string privateSave = ReadText(DataFile("SD_PRIVATE_1.sav"));
  const std::string albums = ReadText(DataFile("photoAlbumFile.sav"));
  // Each entry has the file's name, its whole bytes and its damaged bytes. The files are damaged
  // one after the other, and each must be whole again before the next has its turn.
  const std::tuple<const char*, std::string, std::string> files[] = {
      {"SD_SHARE.sav", share, share.substr(0, share.size() / 2)},  // two whole copies
      {"SD_PRIVATE_1.sav", privateSave, privateSave.substr(0, privateSave.size() / 2)},
      {"photoAlbumFile.sav", albums, albums + '\1'}};  // a byte over
  for (const auto& [name, whole, damaged] : files) {
    SCOPED_TRACE(name);
    support::WriteText(DataFile(name), damaged);
    Launch();
    // The file is written whole again at the title, without the game being started, and must match
    // the undamaged bytes exactly.
    ASSERT_TRUE(Play("until \"in this folder\"\ntap \"OK\"\nwait 0.3"));
    EXPECT_TRUE(ReadText(DataFile(name)) == whole);
    EXPECT_TRUE(ReadText(DataFile(std::string(name) + ".bad")) == damaged);
    Launch();  // only the title was seen
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_FALSE(Sees("in this folder"));
  }
  // After three repairs the game still has its feathers and its photo, so the repaired files are
  // also read correctly.
  ASSERT_TRUE(Play("tap \"Start\"\nwait 3"));
  EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather), 1234);
  EXPECT_EQ(PhotoAlbumManager::Instance()->albumDataList[0].GetPhotoCount(), 1);

  // While it cannot be written whole, it is told at each start, and its copy is made once.
  const std::string cut = share.substr(0, share.size() / 2 + 8);
  // This cut is eight bytes longer than the half used above. Its bytes therefore differ from those
  // kept as SD_SHARE.sav.bad, and it gets a copy of its own, SD_SHARE.sav.bad.2.
  support::WriteText(DataFile("SD_SHARE.sav"), cut);
  // The fault lasts until the end of the test, so both starts fail to write the save whole. The
  // copy beside it can still be made.
  const platform::FileFault fullDisk(platform::FileOperation::Write, "SD_SHARE.sav", ENOSPC);
  for (int start = 0; start < 2; ++start) {
    Launch();
    ASSERT_TRUE(Play("until \"in this folder\"\ntap \"OK\"\nwait 0.3"));
    EXPECT_TRUE(ReadText(DataFile("SD_SHARE.sav")) == cut);
  }
  // The second start meets bytes that are already kept as .bad.2, so there must be no .bad.3.
  EXPECT_TRUE(ReadText(DataFile("SD_SHARE.sav.bad.2")) == cut);
  EXPECT_FALSE(platform::FileExists(DataFile("SD_SHARE.sav.bad.3")));
}

TEST_F(TitleTest, SmallFilesThatCannotBeReadAreKeptBeforeTheGameWritesThemAnew) {
  support::SavedGame().Write();
  const std::string clock = ReadText(DataFile("ejroewrisq7ba.sav"));
  const std::string eula = ReadText(DataFile("eula.sav"));
  std::string language(40, '\0'), view(40, '\0');
  language[7] = 1;   // the first start is over
  language[11] = 9;  // but no language has this number
  view[2] = '\xC0';  // x is not a number
  view[3] = '\x7F';
  // Pairs each file with bytes that cannot be read in full. The same list serves to write them
  // and, at the end, to find them again in the kept copies.
  const std::pair<std::string, std::string> files[] = {{"ejroewrisq7ba.sav", clock.substr(0, 64)},  // one copy
                                                       {"languageFile.sav", language},
                                                       {"eula.sav", eula.substr(0, 6)},  // without the privacy policy
                                                       {"susresuData.sav", view}};
  for (const auto& [name, bytes] : files) support::WriteText(DataFile(name), bytes);
  options.settings.config.source = folder / "config.json";
  support::WriteText(folder / "config.json", "{}");

  // The agreement is asked for again because eula.sav lost part of its record, and the opening
  // text follows it as at a first start.
  ASSERT_TRUE(Play(R"(until "The chosen language could not be read."
                      tap "OK"
                      tap "Start"
                      tap "Agree"
                      until "This game focuses"
                      wait 8.5)"));
  ASSERT_TRUE(InMainScene());
  // By the time the player has been away for a second, all four files must have been written anew.
  Away(1);
  for (const auto& [name, bytes] : files) {
    // Bytes that differ from the damaged ones show that the file was rewritten; what it now holds
    // is not checked here.
    EXPECT_NE(ReadText(DataFile(name)), bytes) << name;
    EXPECT_EQ(ReadText(DataFile(name + ".bad")), bytes) << name;
  }
}

TEST_F(TitleTest, ALanguageThatTheTablesLackIsKeptAndToldWithTheOtherFiles) {
  support::SavedGame().Write();
  std::string language(40, '\0');
  language[7] = 1;   // the first start is over
  language[11] = 9;  // but no language has this number
  support::WriteText(DataFile("languageFile.sav"), language);
  // A second damaged file shows that the language, which can be rejected only by comparing it with
  // the tables, still ends up in the same message as the rest.
  support::WriteText(DataFile("photoAlbumFile.sav"), "damaged");
  ASSERT_TRUE(Play("until \"in this folder\""));
  // The messages and the kept names stand in the same order, albums before language, so each text
  // is matched as one piece across its line breaks.
  EXPECT_TRUE(Sees("The albums could not be read.\nThe chosen language could not be read."));
  EXPECT_TRUE(Sees("\nphotoAlbumFile.sav.bad\nlanguageFile.sav.bad"));
  EXPECT_EQ(ReadText(DataFile("languageFile.sav.bad")), language);
  ASSERT_TRUE(Play("tap \"OK\"\nwait 0.3"));
  // Both files were dealt with at the first start, so the next one must have nothing to tell.
  Launch();
  ASSERT_TRUE(Play("wait 1"));
  EXPECT_FALSE(Sees("could not be read"));
}

TEST_F(TitleTest, APrivateSaveThatCannotBeReadIsToldAsPartOfTheGame) {
  support::SavedGame().SetPoints(1234, 5).Write();
  const std::string privateSave = ReadText(DataFile("SD_PRIVATE_1.sav"));
  // Other bytes leave nothing to read and cost part of the game, while half of the private save
  // still holds whole copies and costs nothing.
  const std::pair<std::string, const char*> cases[] = {
      {"damaged", "Part of the saved game could not be read."},
      {privateSave.substr(0, privateSave.size() / 2), "The saved game was damaged,\nbut a whole copy of it was read."}};
  for (const auto& [file, told] : cases) {
    SCOPED_TRACE(told);
    std::filesystem::remove(DataFile("SD_PRIVATE_1.sav.bad"));
    support::WriteText(DataFile("SD_PRIVATE_1.sav"), file);
    Launch();
    ASSERT_TRUE(Play("until \"in this folder\""));
    EXPECT_TRUE(Sees(told) && Sees("SD_PRIVATE_1.sav.bad"));
    // The shared save is whole here and must not be named among the damaged files.
    EXPECT_FALSE(Sees("SD_SHARE"));
    // Only looked at until the café reads it, but written whole again when it was read from whole copies.
    EXPECT_TRUE(ReadText(DataFile("SD_PRIVATE_1.sav")) == (file == "damaged" ? file : privateSave));
    ASSERT_TRUE(Play("tap \"OK\"\ntap \"Start\"\nwait 3"));
    EXPECT_TRUE(InMainScene());
    // The feathers are there even when the private save is lost, so they come from the shared one.
    EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather), 1234);
    // In both cases the damaged bytes must have been kept by the time the café is open.
    EXPECT_EQ(ReadText(DataFile("SD_PRIVATE_1.sav.bad")), file);
    support::WriteText(DataFile("SD_PRIVATE_1.sav"), privateSave);
  }
}

TEST_F(TitleTest, WhatCouldNotBeReadIsToldBeforePlayingOnWithWhereItIsKept) {
  support::SavedGame().AddPhotos(0).AddInvitations(PhotoInvitationManager::InvitationTypeCreate).Write();
  const std::string privateSave = ReadText(DataFile("SD_PRIVATE_1.sav"));
  // SD_PRIVATE_1.sav is left whole on purpose: it is of no use without the shared save, and the
  // checks below expect it to be kept and named along with it.
  for (const char* name : {"SD_SHARE.sav", "photoAlbumFile.sav", "invitationPackFile.sav"})
    support::WriteText(DataFile(name), "damaged");
  ASSERT_TRUE(Play("until \"could not be read\""));
  // The player is told what was lost, the folder in which it lies and the names of the copies, all
  // in one window.
  for (const std::string& told : std::initializer_list<std::string>{
           "The saved game could not be read.\nThe albums could not be read.\nThe invitations could not be read.",
           options.folders.data.string(), "\nSD_SHARE.sav.bad\nSD_PRIVATE_1.sav.bad\nphotoAlbumFile.sav.bad\n"})
    EXPECT_TRUE(Sees(told)) << told;
  ASSERT_TRUE(Play("tap \"OK\"\ntap \"Start\"\nwait 3"));
  // Without the shared save a new game begins, and so its tutorial is not over.
  EXPECT_TRUE(InMainScene() && !Saves().Sys_GetTutorialEnd());
  EXPECT_EQ(ReadText(DataFile("SD_SHARE.sav.bad")), "damaged");
  EXPECT_TRUE(ReadText(DataFile("SD_PRIVATE_1.sav.bad")) == privateSave);
  EXPECT_EQ(ReadText(DataFile("invitationPackFile.sav.bad")), "damaged");

  // Only what is damaged now is named.
  support::WriteText(DataFile("invitationPackFile.sav"), "damaged again");
  Launch();
  ASSERT_TRUE(Play("until \"could not be read\""));
  // The first copy of the invitations keeps its name and bytes, and the new damage goes to the
  // next free number.
  EXPECT_TRUE(Sees("The invitations could not be read.") && Sees("invitationPackFile.sav.bad.2"));
  // The first round replaced the other files with readable ones, so none of them may be named a
  // second time.
  EXPECT_FALSE(Sees("saved game") || Sees("albums") || Sees("SD_SHARE"));
  ASSERT_TRUE(Play("tap \"OK\"\nwait 0.3"));
  Launch();
  ASSERT_TRUE(Play("wait 1"));
  EXPECT_FALSE(Sees("could not be read"));
}

// The parameter chooses a WebDAV server instead of the folder.
class DeviceChangeTest : public TitleTest, public testing::WithParamInterface<bool> {
 protected:
  // The store is chosen before the test body runs, so the first Launch there already uses it.
  // Without the parameter the folder from the fixture stays in use and `server` stays empty, which
  // is how the tests tell the two cases apart.
  DeviceChangeTest() {
    if (!GetParam()) return;
    // The upload needs PUT, MKCOL and MOVE to be allowed, and create_full_put_path lets nginx make
    // the missing parent folders of an uploaded document.
    server.emplace("location / { dav_methods PUT MKCOL MOVE; create_full_put_path on; }");
    options.settings.transfer.store = server->Url("/");
  }

  // The same label is tapped twice, first to choose the action and then to confirm it below the
  // two fields. For sending, both fields take the password; for receiving, the first takes the
  // code and the second the password.
  testing::AssertionResult Enter(std::string_view action, std::string_view first, std::string_view second) {
    return Play(fmt::format(R"(tap "{0}"
                               tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput1/InputField
                               type "{1}"
                               tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput2/InputField
                               type "{2}"
                               tap "{0}")",
                            action, first, second));
  }

  // From the title's top, and back to it.
  std::string Send() {
    EXPECT_TRUE(Play("tap \"Model Change\""));
    EXPECT_TRUE(Enter("Send game data", "abcd", "abcd"));
    // The password must not stand on the screen in plain letters after it has been typed.
    EXPECT_FALSE(Sees("abcd"));
    EXPECT_TRUE(Play("until \"enter the following code\""));
    const std::string field = "/CanvasTitle/PanelSystem/ImageWindow/PanelInput/ImageInputWindow/InputField";
    // The code is read from the field itself, since it differs from game to game. Tapping that
    // field must then put the same text on the clipboard.
    const std::string code = Top().At<InputField>(field).Text();
    EXPECT_TRUE(Play("tap " + field));
    EXPECT_EQ(device->GetClipboard(), code);
    EXPECT_TRUE(Play("tap \"OK\"\nuntil \"Delete issued code\"\nwait 0.2"));
    // A code is valid for one day of the device's clock and only the date is shown: one issued on
    // 2026/03/01 shows 2026/03/02.
    const auto tomorrow =
        DateTime::FromUnixMillis(QbLib_System::currentTimeMillisLocalMachineToLocalTime() + kMillisPerDay);
    EXPECT_TRUE(Sees("Expiration: " + FormatDateTime(tomorrow, "yyyy/MM/dd ", "en-US")));
    EXPECT_TRUE(Play("back\nwait 0.2"));
    return code;
  }

  // Begins and ends at the title's top, so calls can follow each other. OK closes the message
  // only, and `back` then leaves the window of the device change.
  void ExpectReceiveToSay(std::string_view code, std::string_view password, std::string_view message) {
    EXPECT_TRUE(Play("tap \"Model Change\""));
    EXPECT_TRUE(Enter("Receive game data", code, password));
    EXPECT_TRUE(Play(fmt::format("until \"{}\"\ntap \"OK\"\nwait 0.2\nback\nwait 0.2", message)));
  }

  // Searches the whole store for a file named after the code, so the tests do not depend on the
  // folders in between. The path is empty if there is none, so Document needs a code whose
  // document exists.
  std::filesystem::path DocumentFile(const std::string& code) const {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(server ? server->Root() : options.folders.store)) {
      if (entry.path().filename() == code + ".json") return entry.path();
    }
    return {};
  }
  // Reads the file at each call, so every check sees what the store holds at that moment.
  nlohmann::json Document(const std::string& code) const { return nlohmann::json::parse(ReadText(DocumentFile(code))); }

  static std::string InLowerCase(std::string text) {
    // tolower is undefined for negative values, which a plain char can have, hence the cast to
    // unsigned char.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
  }

  std::optional<support::Nginx> server;
};

TEST_P(DeviceChangeTest, TheGameMovesOnceToWhoeverKnowsCodeAndPassword) {
  support::SavedGame save;
  save.SetPoints(4321, 8).AddPhotos(0, 2).Shared().SetGuestUName(0, "Bluey");
  save.Write();
  Launch();
  const std::string code = Send();
  // Both files are read while the sender's profile is in use, because DataFile leads to the other
  // profile after LaunchProfile.
  const std::string senderState = ReadText(DataFile("datacode.sav")), album = ReadText(DataFile("photoAlbumFile.sav"));
  EXPECT_EQ(Document(code)["version"], 13);
  EXPECT_EQ(Document(code)["generateCount"], 0);
  EXPECT_EQ(Document(code)["delFlag"], false);
  EXPECT_THAT(Document(code)["type"].get<std::string>(), StartsWith("R_And_"));
  EXPECT_THAT(Document(code)["password"].get<std::string>(), testing::Not(testing::HasSubstr("abcd")));
  // Once the game is on offer, Start leads to a choice and not into the café, so it cannot be
  // played on both devices.
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"Begin a new game\""));

  LaunchProfile("other");
  ExpectReceiveToSay(code, "abce", "Input error.");
  // This code has the right length, 6 + 10 = 16 characters, but path parts in it. It must be
  // refused like a wrong password and not lead to a file outside the store's folder.
  ExpectReceiveToSay("../../aaaaaaaaaa", "abcd", "Input error.");
  EXPECT_NE(OtherSave().GetPoint(PointType::kFeather), 4321);
  ExpectReceiveToSay(" " + InLowerCase(code) + " ", "abcd", "is complete!");  // as pasted
  // A received document is emptied and marked, so the right code and password work only once.
  ExpectReceiveToSay(code, "abcd", "Input error.");
  EXPECT_EQ(Document(code)["data"], "");
  EXPECT_EQ(Document(code)["delFlag"], true);
  // The receiver takes over bytes 24 to 47 of the sender's state file.
  EXPECT_EQ(ReadText(DataFile("datacode.sav")).substr(24, 24), senderState.substr(24, 24));

  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"4,321\""));
  EXPECT_EQ(OtherSave().GetGuestUName(0), "Bluey");
  EXPECT_EQ(ReadText(DataFile("photoAlbumFile.sav")), album);
}

TEST_P(DeviceChangeTest, AnIssuedCodeIsDeletedOrGivenUpForANewGame) {
  support::SavedGame().AddPhotos(0, 1).Write();
  Launch();
  const std::string code = Send();
  ASSERT_TRUE(Play(R"(tap "Start"
                      tap "Delete issued code"
                      tap "Yes"
                      until "been deleted"
                      tap "OK")"));
  // A deleted code leaves "cancel" as its data, whereas a received one leaves an empty string.
  EXPECT_EQ(Document(code)["data"], "cancel");
  EXPECT_EQ(ReadText(DataFile("datacode.sav")).at(48), 1);
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"620\""));

  Launch();
  // A further send from the same device reuses the code and raises its count from 0 to 1.
  EXPECT_EQ(Send(), code);
  EXPECT_EQ(Document(code)["generateCount"], 1);
  ASSERT_TRUE(Play(R"(tap "Start"
                      tap "Begin a new game"
                      tap "Yes"
                      tap "Start"
                      wait 4)"));
  EXPECT_TRUE(InMainScene());
  EXPECT_FALSE(Saves().Sys_GetTutorialEnd());
  // CafePhotoTest finds 4826 bytes for an album file after one shot, so a smaller file shows that
  // the photo is gone.
  EXPECT_LT(ReadText(DataFile("photoAlbumFile.sav")).size(), 4826u);
}

// A state file that still named the code would lock the new game again at the next start.
TEST_P(DeviceChangeTest, ANewGameWhoseStateFileCannotBeWrittenIsNotBegun) {
  support::SavedGame().Write();
  Launch();
  Send();
  const std::string issued = ReadText(DataFile("datacode.sav"));
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"Begin a new game\""));
  // The message is whatever must come next: the failure text, or the title's Start button when the
  // new game was accepted.
  const auto beginNewGame = [this](std::string_view message) {
    return Play(fmt::format(R"(tap "Begin a new game"
                               tap "Yes"
                               until "{}")",
                            message));
  };
  {
    // The fault ends with this block, so the second try below can write the file.
    const platform::FileFault fault(platform::FileOperation::Write, "datacode.sav");
    ASSERT_TRUE(beginNewGame("Communication failed."));
  }
  // The state must be untouched after the failure, so that the code still locks the old game and
  // nothing is lost.
  EXPECT_EQ(ReadText(DataFile("datacode.sav")), issued);
  ASSERT_TRUE(Play("tap \"OK\"\nwait 0.3"));
  ASSERT_TRUE(beginNewGame("Start"));
  EXPECT_NE(ReadText(DataFile("datacode.sav")), issued);
  // Only a further launch shows that the lock is gone from the file as well as from memory.
  Launch();
  ASSERT_TRUE(Play("tap \"Start\"\nwait 4"));
  EXPECT_TRUE(InMainScene());
}

TEST_P(DeviceChangeTest, ACodeThatTheStoreLostIsDeletedAndTheGameGoesOnHere) {
  support::SavedGame().Write();
  Launch();
  const std::string code = Send();
  // The path has to be taken now, because DocumentFile finds only a document that exists.
  const std::filesystem::path document = DocumentFile(code), documents = document.parent_path();
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"Begin a new game\""));
  const auto deleteCode = [this](std::string_view message) {
    return Play(fmt::format(R"(tap "Delete issued code"
                               tap "Yes"
                               until "{}"
                               tap "OK"
                               wait 0.3)",
                            message));
  };
  // A store that is out of reach is not a document that is gone: the deletion must fail and leave
  // the choice open. The server case skips this step.
  if (!server) {
    std::filesystem::rename(documents, folder / "away");
    ASSERT_TRUE(deleteCode("Communication failed."));
    EXPECT_TRUE(Sees("Begin a new game"));
    std::filesystem::rename(folder / "away", documents);
  }
  // Now only the document is missing while its folder stands, which counts as deleted.
  std::filesystem::remove(document);
  ASSERT_TRUE(deleteCode("been deleted"));
  EXPECT_EQ(ReadText(DataFile("datacode.sav")).at(48), 1);
  // Deleting must not put a new document, marked as cancelled, in the place of the lost one.
  EXPECT_FALSE(std::filesystem::exists(document));
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"620\""));
}

// The store lets the document be read but not marked as received.
TEST_P(DeviceChangeTest, AReceiptThatCannotBeRecordedGivesTheGameToNobody) {
  support::SavedGame().SetPoints(4321, 8).Write();
  Launch();
  const std::string code = Send();
  std::optional<support::Nginx> readOnly;
  std::optional<platform::FileFault> fault;
  if (server) {
    // nginx cannot take back a permission while it runs, so a second server offers a copy of the
    // document at the same relative path and refuses everything but reading.
    readOnly.emplace("location / { limit_except GET { deny all; } }");
    support::WriteText(readOnly->Root() / DocumentFile(code).lexically_relative(server->Root()),
                       ReadText(DocumentFile(code)));
    options.settings.transfer.store = readOnly->Url("/");
  } else {
    // With the folder as the store, it is the writing of the receipt that fails.
    fault.emplace(platform::FileOperation::Write, "receipt");
  }
  // The clock keeps its own file as time goes by.
  const auto gameFiles = [this] {
    support::FolderContents files = support::ReadFolder(options.folders.data);
    files.erase("ejroewrisq7ba.sav");
    return files;
  };
  for (const char* device : {"other", "third"}) {
    LaunchProfile(device);
    ASSERT_TRUE(Play("tap \"Model Change\""));
    // Taken after the launch has settled, so only what the receive itself changes can make a
    // difference.
    const support::FolderContents before = gameFiles();
    ASSERT_TRUE(Enter("Receive game data", code, "abcd"));
    ASSERT_TRUE(Play("until \"Communication failed.\"\ntap \"OK\"\nwait 0.2\nback\nwait 0.2"));
    EXPECT_TRUE(gameFiles() == before);
    // Received files are put into this folder first, and a receive that fails must clear it away.
    EXPECT_FALSE(std::filesystem::exists(DataFile("incoming")));
    EXPECT_NE(OtherSave().GetPoint(PointType::kFeather), 4321);
  }

  // Nobody has the game, and the store still offers it.
  fault.reset();
  if (server) options.settings.transfer.store = server->Url("/");
  // This profile has already failed once, so the failure must not have used up its chance.
  LaunchProfile("third");
  ExpectReceiveToSay(code, "abcd", "is complete!");
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"4,321\""));
}

TEST_P(DeviceChangeTest, AReceiveThatBreaksOffIsFinishedByTheNextStart) {
  support::SavedGame().SetPoints(4321, 8).AddPhotos(0, 2).Write();
  Launch();
  const std::string code = Send(), album = ReadText(DataFile("photoAlbumFile.sav"));
  LaunchProfile("other");
  {
    // The fault strikes while the received files are being moved into place, when some may be new
    // and others still old.
    const platform::FileFault fault(platform::FileOperation::Rename, "photoAlbumFile.sav");
    ASSERT_TRUE(Play("tap \"Model Change\""));
    ASSERT_TRUE(Enter("Receive game data", code, "abcd"));
    // The game quits here, as going on would mean playing with a mixture of two games.
    ASSERT_TRUE(StepUntil([&] { return runner->HasQuit(); }));
  }
  // The fault is over, and no code is typed again: the start itself has to finish the move.
  Launch();
  ASSERT_TRUE(Play("tap \"Start\"\nuntil \"4,321\""));
  EXPECT_TRUE(ReadText(DataFile("photoAlbumFile.sav")) == album);
}

TEST_P(DeviceChangeTest, AFailedSendOffersSendingAgain) {
  support::SavedGame().Write();
  Launch();
  ASSERT_TRUE(Play("tap \"Model Change\""));
  // The game cannot be read for the upload, so no code comes into being.
  const platform::FileFault fault(platform::FileOperation::Read, "SD_PRIVATE_1.sav");
  ASSERT_TRUE(Enter("Send game data", "abcd", "abcd"));
  ASSERT_TRUE(Play("until \"Communication failed.\"\ntap \"OK\"\nwait 0.3"));
  // Dashes in place of a date mean that no code is out. The test with the lost answer expects the
  // opposite, because there the store may hold the game.
  EXPECT_TRUE(Sees("----/--/--"));
  EXPECT_FALSE(Sees("Delete issued code"));
}

TEST_P(DeviceChangeTest, EachRefusalHasItsMessage) {
  support::SavedGame().Write();
  Launch();
  const std::string code = Send();
  const auto original = Document(code);
  LaunchProfile("other");

  auto newer = original;
  // One above the 13 that this game writes, so the document must come from a newer one.
  newer["version"] = 14;
  support::WriteText(DocumentFile(code), newer.dump());
  ExpectReceiveToSay(code, "abcd", "app version is old");

  // The original has to be back, or the refusal for the version would hide the one for the full
  // disk.
  support::WriteText(DocumentFile(code), original.dump());
  {
    // Hits every write to a file directly inside the incoming folder, whatever its name.
    const platform::FileFault full(
        [](platform::FileOperation operation, const std::filesystem::path& path) {
          return operation == platform::FileOperation::Write && path.parent_path().filename() == "incoming";
        },
        ENOSPC);
    ExpectReceiveToSay(code, "abcd", "The disk is full");
  }
  // That is 86,460 seconds, one minute past the single day for which a code is valid.
  DeviceClock().Advance(24 * 3600 + 60);
  ExpectReceiveToSay(code, "abcd", "Input error.");

  const auto file = DocumentFile(code);
  if (server) {
    server->Stop();
  } else {
    // A folder in the document's place makes the store fail, which is different from having no
    // such document. The code has expired by now too, but the failure comes first.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
  }
  ExpectReceiveToSay(code, "abcd", "Communication failed.");
}

// The store carries out the upload of a Send and answers it with an error.
TEST_F(TitleTest, ASendWhoseAnswerIsLostKeepsTheGameHereUntilItsCodeIsDeleted) {
  using Fate = support::LossyServer::Fate;
  const support::Nginx server;
  bool lose = true;
  // Only the PUT of the .json document is answered with an error, and only while `lose` is set.
  // The flag is captured by reference, so the test can switch the loss off later.
  const support::LossyServer lossy(server.Url(), [&](std::string_view method, std::string_view target) {
    return lose && method == "PUT" && target.ends_with(".json") ? Fate::Answer500 : Fate::Answer;
  });
  options.settings.transfer.store = lossy.Url("/");
  support::SavedGame().Write();
  Launch();
  ASSERT_TRUE(Play(R"(tap "Model Change"
                      tap "Send game data"
                      tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput1/InputField
                      type "abcd"
                      tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput2/InputField
                      type "abcd"
                      tap "Send game data"
                      until "Communication failed."
                      tap "OK"
                      wait 0.3)"));
  // What may be on offer is withdrawn before anything else.
  EXPECT_TRUE(Sees("Delete issued code"));
  // The date is shown because the sender cannot know whether the document arrived and has to treat
  // the code as issued.
  EXPECT_FALSE(Sees("----/--/--"));
  ASSERT_TRUE(Play("back\nwait 0.3\ntap \"Start\"\nuntil \"Begin a new game\""));
  // From here on answers come through, so the deletion can be confirmed and the game is unlocked.
  lose = false;
  ASSERT_TRUE(Play(R"(tap "Delete issued code"
                      tap "Yes"
                      until "been deleted"
                      tap "OK"
                      tap "Start"
                      wait 4)"));
  EXPECT_TRUE(InMainScene());
}

TEST_F(TitleTest, AGreyConfirmButtonSaysWhyUnderTheField) {
  support::SavedGame().Write();
  Launch();
  const std::string window = "/CanvasTitle/PanelKisyu/InputWindow/";
  const auto confirmable = [&] {
    // Scripts take the path with its leading slash, but At is given it without, hence substr(1).
    return Top().At<engine::Button>(window.substr(1) + "PanelButton1/Button").IsInteractable();
  };
  ASSERT_TRUE(Play("tap \"Model Change\"\ntap \"Receive game data\"\nwait 0.2"));
  EXPECT_FALSE(confirmable());
  EXPECT_FALSE(Sees("A code has") || Sees("A password has"));  // nothing typed, nothing to say
  // The code has 15 characters and the password 3, each one short of what is allowed, so both
  // hints must appear.
  ASSERT_TRUE(Play(fmt::format(R"(tap {0}PanelInput1/InputField
                                  type "ABCDEFGHJKLMNPQ"
                                  tap {0}PanelInput2/InputField
                                  type "abc"
                                  wait 0.1)",
                               window)));
  EXPECT_TRUE(Sees("A code has 16 characters.") && Sees("A password has 4 to 16 characters."));
  EXPECT_FALSE(confirmable());
  // The password field still has the focus, so "d" makes it 4 characters long. "R " brings the
  // code to 17, but the space at its end is not counted, which leaves 16.
  ASSERT_TRUE(Play(fmt::format(R"(type "d"
                                  tap {0}PanelInput1/InputField
                                  type "R "
                                  wait 0.1)",
                               window)));
  EXPECT_FALSE(Sees("A code has") || Sees("A password has"));
  EXPECT_TRUE(confirmable());

  // Both passwords have a valid length and differ only in the last letter, so nothing but the
  // difference can keep the button grey.
  ASSERT_TRUE(Play(fmt::format(R"(back
                                  wait 0.2
                                  tap "Send game data"
                                  tap {0}PanelInput1/InputField
                                  type "abcd"
                                  tap {0}PanelInput2/InputField
                                  type "abce"
                                  wait 0.1)",
                               window)));
  EXPECT_TRUE(Sees("The two passwords differ."));
  EXPECT_FALSE(confirmable());
}

// Gives the two runs readable names, which end in Folder for false and WebDav for true.
INSTANTIATE_TEST_SUITE_P(Title, DeviceChangeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WebDav" : "Folder"; });

}  // namespace
}  // namespace Qb::Kivo
