// Links the player's Twitter account by PIN, for this run only. It can also search for invitations and post. Every
// callback may be empty, and a failure is reported to its callback only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/codec/Bytes.h"
#include "framework/managers/SingletonComponent.h"
#include "online/twitter/TwitterClient.h"

namespace Qb::Kivo {

class TwitterAPIManager : public SingletonComponent<TwitterAPIManager> {
 public:
  using Action = std::function<void()>;
  using ErrorAction = std::function<void(const std::string& message)>;
  using SearchAction = std::function<void(const std::vector<std::string>& payloads)>;

  // Reads the API's error answers.
  struct JsonHelper {
    struct Error {
      int code = 0;
      std::string message;
    };
    struct Wrapper {
      std::vector<Error> errors;
      void dummy() { errors.clear(); }
    };

    // Empty for anything else.
    static std::vector<Error> FromJson(std::string_view json);
  };

  // Opens the page that shows the PIN.
  void OpenWebTwitterOauth(Action actionSuccess = {}, ErrorAction actionError = {});
  void GenerateAccessToken(std::string pin, Action actionSuccess = {}, ErrorAction actionError = {});

  // Finds the payloads of at most ten invitation links, the last found first. Finding none is reported as an error
  // and then as a success.
  void SearchTweets(SearchAction actionSuccess, ErrorAction actionError = {});
  // Posts as the linked account.
  void ShareTweet(std::string msg, std::optional<Bytes> imageBytes, std::string_view url, std::string_view hashTag,
                  Action actionSuccess = {}, ErrorAction actionError = {});
  void StopSearchTweetsAPI() { routineSearchTweetsAPI.Stop(); }
  void StopTweetTweetsAPI() { routineTweetTweetsAPI.Stop(); }

  // Both replace the linked account: by the app's own, and by none.
  void SetSearchAccessToken();
  void ResetAccessToken() { client.accessToken = {}; }

  void Log(std::string_view) {}

  void OnCreate() override;

 private:
  Routine CallTwitterOauth(Action actionSuccess, ErrorAction actionError);
  Routine CallGenerateAccessToken(std::string pin, Action actionSuccess, ErrorAction actionError);
  Routine Search(SearchAction actionSuccess, ErrorAction actionError);
  Routine Tweet(std::string text, std::optional<Bytes> imageBytes, Action actionSuccess, ErrorAction actionError);

  TwitterClient client;
  RoutineHandle routineSearchTweetsAPI;
  RoutineHandle routineTweetTweetsAPI;
};

}  // namespace Qb::Kivo
