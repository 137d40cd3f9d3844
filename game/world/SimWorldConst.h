// The world's fixed vocabulary: the names that its content must carry, which add-ons feed which room property, and
// a few conversion rules.
#pragma once

#include "game/world/AddonType.h"
#include "game/world/WorldTypes.h"

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::SimWorldConst {

// Where idle characters and pick-ups are parked out of sight.
inline constexpr glm::vec3 DefaultPosition{999, 999, 999};
inline constexpr char WorldCamera[] = "worldCamera";
// The walking speed at which a character's walk animation is at full blend.
inline constexpr float MaxMoveSpeed = 3.75f;

// Pet ids that ask for something other than one particular pet.
inline constexpr int NoPetId = -1;
inline constexpr int AnyPetId = 0;
inline constexpr int CatId = 401;
inline constexpr int DogId = 402;
inline constexpr int LeoId = 501;
inline constexpr int FishId = 502;
inline constexpr int BossId = 72;

inline constexpr char SwitchSelectSound[] = "Assets/GameRes/Sounds/ui_switch_select.wav";
inline constexpr char ThumbUpMod[] = "World/Markers/ThumbUp.prefab";
inline constexpr char No_Staff_Icon[] = "Assets/GameRes/UI/Atlas/Staff/icon_staff_unknown.png";
inline constexpr char ModBackground[] = "bg";
inline constexpr char ModSeasonRoof[] = "season_roof";
inline constexpr char ModCageGarbagePrefix[] = "garbage_";
inline constexpr char VIPTag[] = "0";

// Blackboard keys.
inline constexpr char BK_WasteGenerate[] = "WasteGenerated";
inline constexpr char BK_WasteClean[] = "WasteCleaned";

// Local-notification ids; the build one is followed by the room's name text id.
inline constexpr char Notification24Id[] = "Notification24Id";
inline constexpr char NotificationOffline[] = "NotificationOffline";
inline constexpr char NotificationBuild[] = "NotificationBuild";

// Text ids.
inline constexpr int StrLevel = 200001;
inline constexpr int StrLvl = 200002;
inline constexpr int StrCubeNoStaff = 200003;
inline constexpr int StrRequireRoom = 200004;
inline constexpr int StrRequireTech = 200005;
inline constexpr int StrFree = 200006;
inline constexpr int StrPieces = 200007;
inline constexpr int StrRequireStar = 200018;
inline constexpr int StrGalleryUnlock = 200019;

// Way-points: the word that begins the names of a sector's rooms.
inline constexpr char SpikeReceptionPrefix[] = "reception";
inline constexpr char SpikeMarketPrefix[] = "shop";
inline constexpr char SpikePharmacyPrefix[] = "pharmacy";
inline constexpr char SpikeSalonPrefix[] = "salon";
inline constexpr char SpikeClinicPrefix[] = "clinic";
inline constexpr char SpikeCleanPrefix[] = "clean";
inline constexpr char SpikeBackerBookingPrefix[] = "backerbooking";
inline constexpr char SpikeBackerCubePrefix[] = "backercentre";
inline constexpr char SpikeTrainingBookingPrefix[] = "training";
inline constexpr char SpikeTrainingCentrePrefix[] = "trainingcenter";
inline constexpr char SpikeTrainingCentreCubePrefix[] = "trainingcentercube";
inline constexpr char SpikeLeoPrefix[] = "leo";
inline constexpr char SpikeFishPrefix[] = "fish";

// Way-points of the world.
inline constexpr char SpikeEntryFront[] = "common_spawn_1";
inline constexpr char SpikeExitFront[] = "common_spawn_1";
inline constexpr char SpikeExitBack[] = "common_exit_1";
inline constexpr char SpikeLobbySalon[] = "lobby_salon";
inline constexpr char SpikeLobbyClinic[] = "lobby_clinic";
inline constexpr char SpikeLobbyBacker[] = "lobby_backer";
inline constexpr char SpikeLobbyTraining[] = "lobby_training";
inline constexpr char SpikeLobbyLeo[] = "lobby_leo";
inline constexpr char SpikeBossStand[] = "shop_bossStand_1";
inline constexpr char SpikeBossSit[] = "shop_bossSit";

// Way-points of a room, by function.
inline constexpr char SpikeClientGen[] = "client_gen";
inline constexpr char SpikeExtraPath[] = "exactpathpoint";
inline constexpr char SpikeWaiting[] = "waiting";
inline constexpr char SpikeCounter[] = "counter";
inline constexpr char SpikeStaff[] = "staff";
inline constexpr char SpikeLoafing[] = "loafing";
inline constexpr char SpikeCustomerEnterDoor[] = "enterdoor";
inline constexpr char SpikeStaffChair[] = "staffchair";
inline constexpr char SpikeCustomerPut[] = "customerput";
inline constexpr char SpikeCustomerChair[] = "customerchair";
inline constexpr char SpikePetChair[] = "petchair";
inline constexpr char SpikeCart[] = "cart";
inline constexpr char SpikeSofa[] = "sofa";
inline constexpr char SpikeBackerPet[] = "petspot";
inline constexpr char SpikeBackerStaff[] = "staffspot";
inline constexpr char SpikeEntry[] = "entry";
inline constexpr char SpikePetTub[] = "pettub";
inline constexpr char SpikeStaffTub[] = "stafftub";
inline constexpr char SpikePetByTable[] = "petbytable";
inline constexpr char SpikePetTable[] = "pettable";
inline constexpr char SpikeStaffTable[] = "stafftable";
inline constexpr char SpikePetExchange[] = "petexchange";
inline constexpr char SpikeStaffExchange[] = "staffexchange";
inline constexpr char SpikeCustomerExchange[] = "customerexchange";
inline constexpr char SpikeStaffOperation[] = "staffoperation";
inline constexpr char SpikePetOperation[] = "petoperation";
inline constexpr char SpikeStaffSurgery[] = "staffsurgery";
inline constexpr char SpikePetSurgery[] = "petsurgery";
inline constexpr char SpikeTrash[] = "trashremoval";
inline constexpr char SpikeTrashCan[] = "processing";
inline constexpr char SpikeStandby[] = "standby";
inline constexpr char SpikeEnterSpot[] = "enterspot";
inline constexpr char SpikeExitSpot[] = "exitspot";
inline constexpr char SpikeExitCenter[] = "exitcenter";
inline constexpr char SpikeInCube[] = "petin";
inline constexpr char SpikeOutCube[] = "petout";
inline constexpr char SpikeStaffIdle[] = "staffidle";
inline constexpr char SpikePick[] = "pick";
inline constexpr char SpikePetTrainSpot1[] = "petchair_1";
inline constexpr char SpikePetTrainSpot2[] = "petchair_2";
inline constexpr char SpikePetTrainSpot3[] = "petchair_3";
inline constexpr char SpikePetTrainSpot4[] = "petchair_4";
inline constexpr int ClientGenCount = 5;
inline constexpr int MaxTrainSpot = 12;

// Rows of VIP seats: the prefix is followed by the seat number, or by "max" for the overflow point.
inline constexpr char SpikeReceptionVipWaiting[] = "vip_rec_waiting_";
inline constexpr int MaxReceptionVipWaiting = 5;
inline constexpr char SpikeMarketVipWaiting[] = "vip_shop_waiting_";
inline constexpr int MaxMarketVipWaiting = 15;
inline constexpr char SpikePharmacyVipWaiting[] = "vip_phar_waiting_";
inline constexpr int MaxPharamacyVipWaiting = 15;
inline constexpr char SpikeSalonVipWaiting[] = "vip_salon_waiting_";
inline constexpr int MaxSalonVipWaiting = 11;
inline constexpr char SpikeClinicVipWaiting[] = "vip_clinic_waiting_";
inline constexpr int MaxClinicVipWaiting = 11;
inline constexpr char SpikeBackerVipWaiting[] = "vip_board_waiting_";
inline constexpr int MaxBackerVipWaiting = 11;
inline constexpr char SpikeTrainingVipWaiting[] = "vip_train_waiting_";
inline constexpr int MaxTrainingVipWaiting = 11;

// Animation states.
inline constexpr char AnimTalk[] = "talk";
inline constexpr char AnimPick[] = "pick";
inline constexpr char AnimWelcome[] = "welcome";
inline constexpr char AnimCheckout[] = "checkout";
inline constexpr char AnimShopping[] = "pick";
inline constexpr char AnimWash[] = "wash";
inline constexpr char AnimDryer[] = "blowdry";
inline constexpr char AnimCut[] = "pruning";
inline constexpr char AnimPrepare[] = "prepare";
inline constexpr char AnimDiagnosis[] = "diagnosis";
inline constexpr char AnimFeeding[] = "feeding";
inline constexpr char AnimInjections[] = "injections";
inline constexpr char AnimSurgery[] = "surgery";
inline constexpr char AnimClear[] = "clear";
inline constexpr char AnimRest[] = "rest";
inline constexpr char AnimTraining[] = "training";
inline constexpr char AnimPetSit[] = "sitdown";
inline constexpr char AnimClean[] = "clean";
inline constexpr char AnimDrop[] = "dumpingTrash";
inline constexpr char AnimOperator[] = "operate";
inline constexpr char AnimScan[] = "scan";
inline constexpr char AnimPetTraining1[] = "training1";
inline constexpr char AnimPetTraining2[] = "training2";
inline constexpr char AnimPetTraining3[] = "training3";
inline constexpr char AnimPetTraining4[] = "training4";
inline constexpr char SitStatus[] = "sitdown";
inline constexpr char ShoppingStatus[] = "shopping";

// Sounds.
inline constexpr char SoundSobCat[] = "sob_cat";
inline constexpr char SoundSobDog[] = "sob_dog";
inline constexpr char SoundBackerClear[] = "room_boarding_clear";
inline constexpr char SoundSalonCut[] = "room_salon_cut";
inline constexpr char SoundSalonDry[] = "room_salon_dry";
inline constexpr char ShopCheck[] = "room_shop_checkout";
inline constexpr char TrainingWhistle[] = "room_training_whistle";
inline constexpr char TreatPrepare[] = "room_treat_prepare";
inline constexpr char WasteCleaned[] = "waste_cleaned";

// Effect groups; the room's prefix goes in front.
inline constexpr char EffectBath[] = "bath";
inline constexpr char EffectCut[] = "cut";
inline constexpr char EffectDry[] = "dry";
inline constexpr char EffectPre[] = "pre";

// Emoji shown over customers.
inline constexpr char EmojiNoWaiting[] = "noseat";
inline constexpr char EmojiTimeout[] = "waitout";
inline constexpr char EmojiShopFull[] = "crowded";
inline constexpr char EmojiSalon[] = "salon";
inline constexpr char EmojiPharmacy[] = "pharmacy";
inline constexpr char EmojiClinic[] = "clinic";
inline constexpr char EmojiMarket[] = "store";
inline constexpr char EmojiBoarding[] = "boarding";
inline constexpr char EmojiTraining[] = "training";

// The sectors that customers come for, in the order in which they are listed and compared.
inline constexpr std::array OfficeSectorList{SectorType::Market,        SectorType::Pharmacy,
                                             SectorType::Salon,         SectorType::Clinic,
                                             SectorType::BackerBooking, SectorType::TrainingBooking};
// What a cleaner can be told to clean; Null is any room. The choice is saved as an index.
inline constexpr std::array CleanTargetList{SectorType::Null, SectorType::Salon, SectorType::Clinic};
// The properties that a department reports as the sum over its cubes.
inline constexpr std::array TotalCalPropertyList{RoomPropertyType::Efficiency, RoomPropertyType::Capacity,
                                                 RoomPropertyType::Salary};
// Weights of a boarding customer coming to fetch a pet, and to bring one.
inline constexpr std::array BackerPetRates{25, 75};
// The placement group of each exhibit type; type 0 has none and brings the boss instead.
inline constexpr std::array<std::string_view, 5> ExhibitInfoDict{"", "office_pet", "safe1", "safe2", "safe3"};

// The property that an add-on kind feeds, if any.
std::optional<RoomPropertyType> RoomAddonProperty(AddonType type);
// The add-on kinds that act on a property in a sector, as percentages and as plain amounts. Empty when none does.
std::span<const AddonType> RoomPropertyAddonRatioList(SectorType sector, RoomPropertyType property);
std::span<const AddonType> RoomPropertyAddonValueList(SectorType sector, RoomPropertyType property);

// The property rows that the department panel shows for a department or cube, and that the cube panel shows.
std::span<const RoomPropertyType> RoomPropertyList(SectorType sector);
std::span<const RoomPropertyType> CubePropertyList(SectorType sector);

// How such a row is labelled.
struct PropertyView {
    std::string icon;
    int name = 0;
};
std::optional<PropertyView> RoomPropertyView(SectorType sector, RoomPropertyType property);

// By employee quality, 1 to 3: the text id of its name, and the tokens paid for firing such an employee.
int QualityName(int quality);
int Quality2Token(int quality);

// What the names of a room's way-points and effects begin with, such as "salon_1".
std::string RoomSpikePrefix(SectorType sector, int roomId);
// The name of a room's way-point, such as "salon_1_waiting_2".
std::string RoomSpikeInfoKey(std::string_view prefix, std::string_view function, int idx);

// Gems to finish a build or upgrade that has this long to go.
constexpr int TimeToGem(int seconds) { return seconds <= 0 ? 1 : seconds / 60 + 1; }
// Seconds that a video takes off an upgrade of this total length: a fifth in whole minutes, at least ten of them.
constexpr int TimeToSpeedUp(int seconds) { return seconds < 3000 ? 600 : seconds / 300 * 60; }
// A new game has the first salon, the reception and the vault.
constexpr int RoomDefaultLevel(int roomId) { return roomId == 301 || roomId == 701 || roomId == 1501 ? 1 : 0; }

}  // namespace game::SimWorldConst
