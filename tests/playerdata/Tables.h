#pragma once

namespace test {

/// A small but complete meta-game. Currency rewards that can be won only once have names that start with "once".
inline constexpr char kPlayerDataTables[] = R"(
UserData: {}
UserDataMain:
  _energy: {max: 30, uintTime: 300}
  _energies: {energyPerTime: 10, diamondPerTime: 20, buyTimesByDiamond: 3, buyTimesByAd: 2}

  _levels:
    - {name: Meadow, energy: 5, stageNames: [Gate, Field, Hill]}
    - {name: Cave, energy: 6, stageNames: [Mouth, Depths]}
  _stages:
    - name: Gate
      energy: 2
      directRewards:
        - {name: once gate, type: Gold, count: 50}
        - {name: Frost, type: Card, count: 3}
        - {name: Silver, type: PurchasePoolKey, count: 2}
      indirectRewards:
        - {name: Clear, condition: Normal, values: [{name: once clear, type: Gold, count: 10}]}
        - {name: Swift, condition: Once, values: [{name: once swift, type: Diamond, count: 5}]}
        - {name: Unhurt, condition: NoDamage, values: [{name: Scroll, type: Item, count: 1}]}
        - {name: Slayer, condition: KillCount, conditionValue: 30, values: [{name: Cannon, type: Accessory}]}
    - name: Field
      flag: DontCache
      energy: 2
      spawnerAttribute: {hp: 1.5}
      directRewards:
        - {name: Mage, type: Role, count: 1}
        - {name: Cap, type: Accessory, count: 1}
        - {name: Scroll, type: Item, count: 4}
        - {name: once field, type: Diamond, count: 20}
      indirectRewards: [{name: Clear, values: [{name: once field clear, type: Gold, count: 15}]}]
    - name: Hill
      energy: 3
      directRewards:
        - {name: once capacity, type: CardsCapacity, count: 1}
        - {name: once energy, type: Energy, count: 3}
        - {name: once energy max, type: EnergyMax, count: 2}
        - {name: once active, type: Active, count: 5}
    - name: Mouth
      energy: 3
      indirectRewards: [{name: Clear, values: [{name: once mouth, type: Gold, count: 25}]}]
    - {name: Depths, energy: 3, directRewards: [{name: once depths, type: Gold, count: 70}]}
  _rewardPools:
    - name: Crate
      options:
        - {chance: 0.5, value: {name: Coins, type: Gold, count: 40}}
        - "Gems:6:15:0.5"
        - "Cap:4:0:0.5"
        - "Laser:4:0:0.5"

  _actives:
    - {name: Small, exp: 10, rewards: [{type: Gold, count: 30}]}
    - {name: Large, exp: 30, rewards: [{name: Scroll, type: Item, count: 2}]}
    - {name: First, exp: 1, rewards: [{type: Gold, count: 1}]}
    - {name: Second, exp: 2, rewards: [{type: Gold, count: 2}]}
    - {name: Fifth, exp: 5, rewards: [{type: Diamond, count: 5}]}
  _quests:
    - {name: Pioneer, type: AchievementLevels, capacity: 1, rewards: [{name: once pioneer, type: Diamond, count: 9}]}
    - {name: Earn, type: GoldsToGet, capacity: 100, rewards: [{type: Active, count: 20}]}
    - {name: Visit, type: Login, capacity: 1, rewards: [{type: Active, count: 10}]}
    - {name: Scholar, type: AchievementCard, capacity: 2, rewards: [{name: once scholar, type: Gold, count: 9}]}
    - {name: Dressed, type: AchievementAccessoryStyles, capacity: 3}
    - {name: Polished, type: AchievementAccessorySlot, capacity: 2}
    - {name: Gleaming, type: AchievementAccessorySlots, capacity: 1}
    - {name: Company, type: AchievementRoles, capacity: 2}
  _activesForDay: {activeNames: [Small], questNames: [Visit, Earn]}
  _activesForWeek: {activeNames: [Small, Large], questNames: [Earn]}
  _signInActiveNames: [First, Second, Fifth]
  _achievementQuestNames: [Pioneer, Scholar, Dressed, Polished, Gleaming, Company]

  _products:
    - {name: Bundle, currencyType: Gold, price: 30, chance: 1, rewards: [{name: Scroll, type: Item, count: 1}]}
    - {name: Purse, productType: Day, currencyType: Diamond, price: 10, chance: 1, rewards: [{type: Gold, count: 200}]}
    - {name: Clip, currencyType: Ad, chance: 1, rewards: [{type: Diamond, count: 25}]}
    - {name: Sample, productType: Day, currencyType: Free, chance: 1}
  _purchasePools: [{name: Silver, diamond: 100, gold: 10}]
  _purchasePoolOptions:
    - {name: Fire, poolName: Silver, chance: 0.5, minCount: 1, maxCount: 4}
    - {name: Storm, poolName: Silver, chance: 0.25, minCount: 0, maxCount: 3}
    - {name: Void, poolName: Silver, chance: 0.25, minCount: 2, maxCount: 2}
  _purchaseItems:
    - {type: FirstCharge, rewards: [{type: Diamond, count: 60}]}
    - {type: MonthlyCard, rewards: [{type: Diamond, count: 300}]}
    - {type: GoldBank, exp: 500, capacity: 900, rewards: [{type: Gold, count: 2000}]}
    - {type: Level, level: 1, exp: 1, rewards: [{type: Diamond, count: 80}]}
    - {type: Fund, level: -1, rewards: [{name: once fund, type: Diamond, count: 3}]}
  _purchaseTokens:
    - {name: Welcome, type: FirstCharge, exp: 0, rewards: [{type: Gold, count: 11}]}
    - {name: Return, type: FirstCharge, exp: 1, rewards: [{type: Gold, count: 12}]}
    - {name: Wage, type: MonthlyCard, rewards: [{type: Diamond, count: 30}]}
    - {name: FreeFund, type: Fund, level: -1, exp: 1, rewards: [{name: once free fund, type: Gold, count: 21}]}
    - {name: PaidFund, type: Fund, exp: 1, rewards: [{type: Gold, count: 22}]}
    - {name: FreePass, type: Pass, level: -1, exp: 10, rewards: [{type: Gold, count: 31}]}

  _tip:
    timesPerDayFromAd: 1
    timesPerDayFromEnergy: 2
    energiesPerTime: 4
    sweepCardMultiplier: 2
    intervalPerTime: 3600
    maxTime: 36000
    rewards:
      - {name: Coins, type: Gold, minCount: 5, maxCount: 5, unitTime: 600, chance: 1}
      - {name: Cap, type: Accessory, minCount: 0, maxCount: 6, maxUnits: 3, unitTime: 3600, chance: 1}
      - {name: Scroll, type: Item, minCount: 1, maxCount: 3, minLevel: 1, unitTime: 1800, chance: 0.5}
  _tip_v0: {max: 100, uintTime: 60}

  _skills:
    - {name: Slash1, group: Slash}
    - {name: Slash2, group: Slash}
    - {name: Guard1, group: Guard}
    - {name: Spark1, group: Spark}
    - {name: Fire1, group: Fire}
    - {name: Fire2, group: Fire}
    - {name: Frost1, group: Frost}
    - {name: Wind1, group: Wind}
    - {name: Storm1, group: Storm}
    - {name: Void1, group: Void}
    - {name: Cannon1, group: Cannon}
    - {name: Cannon2, group: Cannon}
    - {name: Cannon3, group: Cannon}
    - {name: Laser1, group: Laser}
    - {name: Laser2, group: Laser}
  _roles:
    - {name: Knight, instanceName: KnightView, skillNames: [Slash1, Guard1, Dash]}
    - {name: Mage, instanceName: MageView, skillNames: [Spark1]}
  _roleGroups: [Main, Spare]
  _roleDefaults: [Knight]
  _items: [Scroll]
  _itemDefaults: [{name: Scroll, count: 2}]
  _talents:
    - {name: Vigour, gold: 100, attribute: {type: Hp, value: 0.25}}
    - {name: Valour, roleName: Knight, gold: 50, skillGroupDamage: 0.5, attribute: {type: Attack, value: 1}}
    - {name: Edge, gold: 200, skillGroupDamage: 0.25, attribute: {type: Attack, value: 2}}

  _accessoryStyles: [{name: Hat, attributeType: Hp}, {name: Weapon, attributeType: Attack}]
  _accessorySlots:
    - {name: 头饰槽, styleName: Hat}
    - {name: 超级武器槽1, styleName: Weapon}
    - {name: 超级武器槽2, styleName: Weapon}
  _accessoryLevels:
    - {name: Hat I, styleName: Hat, itemName: Scroll, itemCount: 2, attributeValue: 2}
    - {name: Weapon I, styleName: Weapon, itemName: Scroll, itemCount: 1, attributeValue: 6, skillDamage: 1}
    - {name: Hat II, styleName: Hat, itemName: Scroll, itemCount: 3, attributeValue: 3}
    - {name: Weapon II, styleName: Weapon, itemName: Scroll, itemCount: 2, attributeValue: 7, skillDamage: 2}
  _accessories:
    - {name: Cap, styleName: Hat, attributeValue: 1}
    - {name: Cannon, styleName: Weapon, skillName: Cannon1, spawnerLayerMask: 2, attributeValue: 5}
    - {name: Laser, styleName: Weapon, skillName: Laser1, spawnerLayerMask: 4, attributeValue: 4}
    - {name: Mine, styleName: Weapon, skillName: Boom}
    - {name: Stick, styleName: Weapon}
  _accessoryStages:
    - {name: Fine, accessoryName: Cap, count: 2}
    - name: Grand
      accessoryName: Cap
      count: 2
      property:
        attributes:
          - {type: Attack, opcode: Mul, value: 2}
          - {type: Attack, opcode: Add, value: 5}
          - {type: Defence, opcode: Mul, value: 1.5}
        skills: [{name: Fire, type: Group, opcode: Add, damage: 4}]
    - {name: Fine, accessoryName: Cannon, count: 2}
    - {name: Fine, accessoryName: Laser, count: 2}
  _accessoryDefaults: [{name: Cap}, {name: Cannon}]

  _cardStyles: [Common, Rare]
  _cardLevels:
    - {name: I, styleName: Common, count: 2, gold: 40, skillGroupDamage: 1}
    - {name: II, styleName: Common, count: 3, gold: 80, skillGroupDamage: 2}
    - {name: I, styleName: Rare, count: 0, gold: 60, skillGroupDamage: 3}
  _cards:
    - {name: Fire, styleName: Common, skillName: Fire1, skillGroupDamage: 0.5}
    - {name: Frost, styleName: Common, skillName: Frost1}
    - {name: Wind, styleName: Common, skillName: Wind1}
    - {name: Storm, styleName: Rare, skillName: Storm1}
    - {name: Void, styleName: Rare, skillName: Void1}
  _cardGroups: [Main, Spare]
  _cardDefaults: [{name: Fire, count: 3}, {name: Frost, count: 1}, {name: Wind, count: 1}]

  _weapons: [Hill, Gate]
)";

}  // namespace test
