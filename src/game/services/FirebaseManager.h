#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/services/RemoteRecords.h"
#include "game/services/sdk/RemoteConfigSdk.h"

namespace spruce {

// The first provider of remote values: the remote-configuration and analytics service. Its
// first copy of the run lives for the whole run; it checks the service's dependencies, starts
// the service 1 s later, fetches the values (always from the server), activates them and reads
// each key once. The analytics-storage and ad-storage consent of the player reach the service
// through it.
class FirebaseManager : public engine::Component {
  SPRUCE_COMPONENT(FirebaseManager, engine::Component)

  static inline engine::Ref<FirebaseManager> Instance;

  // The values read (0, false or empty until the first successful read of the run).
  static inline bool RemoteController = false;
  static inline bool KitchenLevelControl = false;
  static inline int FirstAdsTimer = 0;
  static inline int AdsTimer = 0;
  static inline int AdsTimerAfter5Level = 0;
  static inline int AdsTimerAfter10Level = 0;
  // The raw JSON texts of "leveltimers", "levelorder", "intertoggle" and "alltags".
  static inline std::string FirebaseRemoteKey;
  static inline std::string FirebaseRemoteKeyForLevels;
  static inline std::string FirebaseRemoteKeyForLevelStepAd;
  static inline std::string FirebaseRemoteKeyForTAGs;
  // Back to nothing read: the start of a run.
  static void resetStatics();

  // The records read (none until a read delivers one).
  std::optional<TimerData> timerList;
  std::optional<spruce::LevelList> levelList;
  std::optional<LevelStepAd> stepAdlist;
  std::optional<BoolVals> AllTags;
  sdk::DependencyStatus _dependencyStatus = sdk::DependencyStatus::UnavailableOther;
  bool _firebaseInitialized = false;
  // The consent setting last handed to the service.
  std::map<sdk::ConsentType, sdk::ConsentGrant> consentdata;
  sdk::ConsentGrant _consentStatus = sdk::ConsentGrant::Denied;

  void awake() override;
  void onDestroy() override;

  // '1' grants analytics storage and ad storage, anything else denies both.
  void SendFirebaseConsentDetail(char16_t ispersonlizd);

  // Whether this copy read the service's values in this run.
  bool valuesRead() const { return read_; }

 private:
  void onDependencies(sdk::DependencyStatus status);
  engine::Routine initializeLater();
  void InitializeFirebase();
  void FetchDataAsync();
  void onFetched();
  void ReadValues();
  bool read_ = false;
};

}  // namespace spruce
