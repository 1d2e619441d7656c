/*
 * Keeps a catalogue of enumeration names both as an enum and as a single text, written by one
 * macro call so that the two cannot drift apart. NameOf goes from a member to its name by
 * position, so the members must follow one another without values of their own. ToUniversalKey
 * joins a member and an index into one integer.
 */
#pragma once

#include <string_view>

namespace hexpour {

// The kit's catalogue of the names of enumerations.
#define HEXPOUR_ENUM_CATALOGUE(first, ...)                \
  enum class BuiltInEnumType { first = -3, __VA_ARGS__ }; \
  inline constexpr std::string_view kBuiltInEnumTypeList = #first ", " #__VA_ARGS__

// Values count up from -3, so NONE, the fourth name, is 0 and EffectEnum is 1. A name put in or
// moved shifts the value of those after it, and with them their universal keys. The type registry
// is given Quantity and IntroduceEnum as the ends of the catalogue, so it must change if either
// stops being the first or the last.
HEXPOUR_ENUM_CATALOGUE(
    Quantity, GameMainEvent, GameActionEvent, NONE, EffectEnum, ShopItemKey, MiscEnum, QuestEnum,
    AchievementEnum, AdsItemKey, RewardEnum, SortingEnum, SubscriptionKey, ProductSystemAction,
    ProductGameAction, ItemTypeEnum, InScreenPopupEnum, CustomGameCondition, ToggleEventEnum, SoundEnum,
    MusicEnum, GameRootButtonEnum, GameState, MiniPopEnum, NavigationEnum, NavigateDialogEnum, ToggleLink,
    ScreenEnum, PoolItemEnum, TextUpdateKey, DifficultyLevel, GameCheckerEnum, GlobalCallBackEnum,
    ParameterGameActionEnum, CustomPlayerDataProperty, CustomDailyDataProperty, CustomWeeklyDataProperty,
    CustomSessionDataProperty, CustomWaveDataProperty, GlobalError, SkillEnum, GameSaveKey,
    TutorialActionEnum, TutorialActionParam, TutorialEnableFlag, TutorialMiniAction, LogPlacement,
    LogItemType, RewardTypeFlag, RemoteConfigKey, TutorialSkipType, Shortcut, AnimationTriggerEnum,
    AnimationSequenceEnum, CustomProductEnum, CustomTimeSettingEnum, QuestTabEnum, UpgradeTabEnum,
    ShopTabEnum, TutorialButtonEnum, EventEnum, LocationEnum, GameLocationEnum, PlayMode, RandomItem,
    UnlockConditionEnum, AnimationSpriteSheetEnum, CurveEnum, CustomTimeTick, UnlockEquipDataEnum,
    CongratulationEnum, ProductIndexEventEnum, CoolDownKey, GcCheckerEnum, CustomPlayerArrayIntProperty,
    CustomDailyArrayIntProperty, CustomWeeklyArrayIntProperty, CustomSessionArrayIntProperty,
    CustomWaveArrayIntProperty, GameSaveArrayIntKey, InformEnum, SpriteListEnum, TutorialPopupKey,
    FrameworkSharedData, PlayerPrefEnum, GameSettingSharedData, FrameworkSharedObject, BuiltInAction,
    ActionLink, GameConditionMode, PlayerDataStock, CustomQuantity, SessionSharedString, RegisterAction,
    CustomDataEnumShortcut, RandomLevelType, BuiltInValidEnum, ButtonPointAction, IntroduceEnum);

#undef HEXPOUR_ENUM_CATALOGUE

// Empty for a value that is no member.
std::string_view NameOf(BuiltInEnumType type);

namespace BuiltInEnumTypeHelper {

// ShopItemKey is 2, so index 5 gives 20005; GameActionEvent is -1, so the same index gives -9995.
// Keys of different members stay apart only while the index is from 0 to 9999: index 10000 of one
// member is index 0 of the next.
constexpr int ToUniversalKey(BuiltInEnumType type, int index) {
  return static_cast<int>(type) * 10000 + index;
}

}  // namespace BuiltInEnumTypeHelper
}  // namespace hexpour
