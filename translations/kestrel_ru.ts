<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Лицензии ПО</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>Руководство пользователя не найдено.</translation>
    </message>
    <message>
        <source>Open Open Source Software Licenses file failed.</source>
        <translation>Не удалось открыть лицензии открытого ПО.</translation>
    </message>
    <message>
        <source>Cannot open %1: no program to open PDF files is installed.</source>
        <translation>Не удалось открыть %1: не установлена программа для просмотра PDF-файлов.</translation>
    </message>
    <message>
        <source>v%1build</source>
        <translation>v%1build</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>BandWidthPage</source>
        <translation>BandWidthPage</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Device Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:30px; font-weight:600; color:#5e6fec;&quot;&gt;TextLabel&lt;/span&gt;&lt;br&gt;&lt;/br&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Количество устройств (шт.)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Channel Count(unit)&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:72px; font-weight:600; color:#5e6fec;&quot;&gt;80&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; color:#dedede;&quot;&gt;----&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:14px; color:#959595;&quot;&gt;Количество каналов (шт.)&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Channel Counts</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>Число IPC</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>Число DVR</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>Пропускная способность (%1)</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>BaseDialog</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>Нет содержимого</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>CapacityCalculation</source>
        <translation>CapacityCalculation</translation>
    </message>
    <message>
        <source>Capacity Calculation :</source>
        <translation>Расчёт ёмкости:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>CatalogueReadLog</name>
    <message>
        <source>it does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it cannot be opened for reading</source>
        <translation>файл не удаётся открыть для чтения</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>it is not a well-formed XML table, or it nests too deeply</source>
        <translation>это не корректная XML-таблица или вложенность слишком глубока</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>DataCalculatorPage</source>
        <translation>DataCalculatorPage</translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>Ёмкость диска:</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>Запись в сутки:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>Срок хранения:</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>Недели</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>Запись в сутки:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation> нед.</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation> мес.</translation>
    </message>
    <message>
        <source> Day(s)</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source> Week(s)</source>
        <translation> нед.</translation>
    </message>
    <message>
        <source> Month(s)</source>
        <translation> мес.</translation>
    </message>
    <message>
        <source>Months(s)</source>
        <translation> мес.</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> ТБ</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ГБ</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>DataDisplayPage</source>
        <translation>DataDisplayPage</translation>
    </message>
    <message>
        <source>Video can be saved:</source>
        <translation>Видео хранится:</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>В днях</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;дн.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>В неделях</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;нед.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>В месяцах</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;мес.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>мес.</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>Удалить все каналы?</translation>
    </message>
    <message>
        <source>Gpbs</source>
        <translation>Гбит/с</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>Файл PDF (*.pdf )</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
    <message>
        <source>h</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>Частота кадров (к/с)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>Рекомендуемый битрейт (кбит/с)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>Заданная ёмкость диска</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Ёмкость диска</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>Запись в сутки</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>Срок хранения (дни)</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>Срок хранения (недели)</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>Срок хранения (месяцы)</translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>Заданный срок хранения</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>Требуемая ёмкость диска</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>Всего каналов</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>Общая пропускная способность</translation>
    </message>
    <message>
        <source>Kestrel report</source>
        <translation>Отчёт Kestrel</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>Проект хранилища</translation>
    </message>
    <message>
        <source>Motion Recording</source>
        <translation>Запись по движению</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Ёмкость диска</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Уровень RAID</translation>
    </message>
    <message>
        <source>Hot Spares per Recorder</source>
        <translation>Резервных дисков на регистратор</translation>
    </message>
    <message>
        <source>Channels per Recorder</source>
        <translation>Каналов на регистратор</translation>
    </message>
    <message>
        <source>Incoming Bandwidth per Recorder</source>
        <translation>Входящая полоса регистратора</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>Recorded Channels</source>
        <translation>Записываемых каналов</translation>
    </message>
    <message>
        <source>Required Storage</source>
        <translation>Требуемая ёмкость</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Регистраторов</translation>
    </message>
    <message>
        <source>Disks per Recorder</source>
        <translation>Дисков на регистратор</translation>
    </message>
    <message>
        <source>Disks in All</source>
        <translation>Всего дисков</translation>
    </message>
    <message>
        <source>Usable Storage</source>
        <translation>Полезная ёмкость</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>Группа каналов</translation>
    </message>
    <message>
        <source>Recording Bitrate(kbps)</source>
        <translation>Битрейт записи (кбит/с)</translation>
    </message>
    <message>
        <source>Share(%)</source>
        <translation>Доля (%)</translation>
    </message>
    <message>
        <source>Storage(GB)</source>
        <translation>Объём (ГБ)</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>DeviceEditor</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Имя канала:</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Режим битрейта:</translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>Переменный</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>Сложность сцены:</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>Просмотр/запись</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>Просмотр и запись</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Рек. битрейт:</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Добавить</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>Низкая: мало деталей и мало движения, например лестничная клетка.</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>Средняя: умеренно деталей и движения, например школьный двор.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>Высокая: много деталей и движения или слабое освещение, например оживлённый перекрёсток.</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>Примечание: в очень сложных сценах с большим количеством деталей и движения битрейт может быть намного выше рекомендуемого.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Counts :</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Сцена:</translation>
    </message>
    <message>
        <source>Counts : %1</source>
        <translation>Количество: %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Постоянный: %1 кбит/с</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>Переменный: %1 кбит/с</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>Кадр/с: %1</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>Разрешение: %1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Кодек: %1</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Сцена: %1</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>Downloading the new version...</source>
        <translation>Загрузка новой версии...</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Hint</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>KestrelMainPage</name>
    <message>
        <source>KestrelMainPage</source>
        <translation>KestrelMainPage</translation>
    </message>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the Kestrel software?</source>
        <translation>Выйти из Kestrel?</translation>
    </message>
    <message>
        <source>Currently the latest version.</source>
        <translation>Установлена последняя версия.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавление группы</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Изменение группы</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удаление группы</translation>
    </message>
    <message>
        <source>Switch Standard</source>
        <translation>Смена стандарта</translation>
    </message>
    <message>
        <source>Open Plan...</source>
        <translation>Открыть план...</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Сохранить план</translation>
    </message>
    <message>
        <source>Save Plan As...</source>
        <translation>Сохранить план как...</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>Недавние планы</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>%1%2 - Kestrel</source>
        <translation>%1%2 - Kestrel</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Открыть план</translation>
    </message>
    <message>
        <source>Kestrel plans (*.%1)</source>
        <translation>Планы Kestrel (*.%1)</translation>
    </message>
    <message>
        <source>Storage design</source>
        <translation>Проект хранилища</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Cannot save the language to %1.</source>
        <translation>Не удалось сохранить язык в %1.</translation>
    </message>
    <message>
        <source>Restart Kestrel to see it in the language you chose.</source>
        <translation>Перезапустите Kestrel, чтобы переключиться на выбранный язык.</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::DownloadDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>Получено %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::LicensesDialog</name>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>Лицензии открытого ПО</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No license texts were found in %1.</source>
        <translation>В папке %1 нет текстов лицензий.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>%1 is not shown: it is larger than %2 KB.</source>
        <translation>Файл %1 не показан: он больше %2 КБ.</translation>
    </message>
    <message>
        <source>%1 is not a text file.</source>
        <translation>Файл %1 не является текстовым.</translation>
    </message>
</context>
<context>
    <name>NM_Kestrel::SaveChangesDialog</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>%1: is missing</source>
        <translation>%1: отсутствует</translation>
    </message>
    <message>
        <source>%1: must be a text</source>
        <translation>%1: должно быть текстом</translation>
    </message>
    <message>
        <source>%1: must be a number</source>
        <translation>%1: должно быть числом</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number</source>
        <translation>%1: %2 не целое число</translation>
    </message>
    <message>
        <source>%1: %2 is above %3</source>
        <translation>%1: %2 больше %3</translation>
    </message>
    <message>
        <source>%1: %2 is below %3</source>
        <translation>%1: %2 меньше %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1: «%2» не из списка %3</translation>
    </message>
    <message>
        <source>%1: must be a list</source>
        <translation>%1: должно быть списком</translation>
    </message>
    <message>
        <source>%1: must be an object</source>
        <translation>%1: должно быть объектом</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>больше %1 МБ</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>не JSON: %1 в позиции %2</translation>
    </message>
    <message>
        <source>not a plan: the file holds no JSON object</source>
        <translation>не план: в файле нет объекта JSON</translation>
    </message>
    <message>
        <source>kestrelPlan: version %1 is newer than this program reads (%2)</source>
        <translation>kestrelPlan: версия %1 новее, чем читает эта программа (%2)</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: не удалось сохранить: %2</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Открыть план</translation>
    </message>
    <message>
        <source>Change Storage Design</source>
        <translation>Изменение проекта хранилища</translation>
    </message>
    <message>
        <source>Remove Storage Design</source>
        <translation>Удаление проекта хранилища</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>SaveChangesDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>ScenceSelector</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Сцена:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Нет изображения&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>SizeDisplayPage</source>
        <translation>SizeDisplayPage</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>Требуемая ёмкость диска:</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;МБ&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;&gt;&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StorageDesign</name>
    <message>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>No RAID</source>
        <translation>Без RAID</translation>
    </message>
</context>
<context>
    <name>StorageDesignPanel</name>
    <message>
        <source>Storage design</source>
        <translation>Проект хранилища</translation>
    </message>
    <message>
        <source>Design inputs</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <source>Motion recording:</source>
        <translation>Запись по движению:</translation>
    </message>
    <message>
        <source>The share of the recording hours actually written, for event or motion recording.</source>
        <translation>Доля часов записи, которые действительно записываются, — для записи по событию или движению.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation>Ёмкость диска:</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> ТБ</translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation>Уровень RAID:</translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation>Резервных дисков на регистратор:</translation>
    </message>
    <message>
        <source>Channels per recorder:</source>
        <translation>Каналов на регистратор:</translation>
    </message>
    <message>
        <source>Incoming bandwidth per recorder:</source>
        <translation>Входящая полоса регистратора:</translation>
    </message>
    <message>
        <source>The recording bitrate one recorder takes in at most.</source>
        <translation>Наибольший битрейт записи, который принимает один регистратор.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Мбит/с</translation>
    </message>
    <message>
        <source>Recorders and disks</source>
        <translation>Регистраторы и диски</translation>
    </message>
    <message>
        <source>Hours recorded in the save period:</source>
        <translation>Часов записи за срок хранения:</translation>
    </message>
    <message>
        <source>Recorded channels:</source>
        <translation>Записываемых каналов:</translation>
    </message>
    <message>
        <source>Recording bitrate:</source>
        <translation>Битрейт записи:</translation>
    </message>
    <message>
        <source>Required storage:</source>
        <translation>Требуемая ёмкость:</translation>
    </message>
    <message>
        <source>Recorders:</source>
        <translation>Регистраторов:</translation>
    </message>
    <message>
        <source>Disks per recorder:</source>
        <translation>Дисков на регистратор:</translation>
    </message>
    <message>
        <source>Disks in all:</source>
        <translation>Всего дисков:</translation>
    </message>
    <message>
        <source>Usable storage:</source>
        <translation>Полезная ёмкость:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Recording (kbps)</source>
        <translation>Запись (кбит/с)</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Доля (%)</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Объём (ГБ)</translation>
    </message>
    <message>
        <source>Remove from the Plan</source>
        <translation>Убрать из плана</translation>
    </message>
    <message>
        <source>The plan goes back to the default design, and its report leaves the design out.</source>
        <translation>План возвращается к проекту по умолчанию, а отчёт выходит без проекта хранилища.</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>Вы уверены?</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation>Обновление данных</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>Импорт шаблона</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Требуется перезапуск программы</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>Сцена,Кодек,Разрешение,Рекомендуемый битрейт (кбит/с),Путь к изображению
</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation>Больница,H.265,720P,1204,D:\secne\hospital1.png
</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation>Больница,H.264,1080P,2048,D:\secne\hospital2.png
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Экспорт выполнен.</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>Ошибка экспорта.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Импорт выполнен. Перезапустите программу.</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>Ошибка импорта.</translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <translation>Не удалось загрузить обновление: %1</translation>
    </message>
    <message>
        <source>no new version has been found.</source>
        <translation>новая версия не найдена.</translation>
    </message>
    <message>
        <source>the download folder cannot be created.</source>
        <translation>не удаётся создать папку загрузок.</translation>
    </message>
    <message>
        <source>the server gave the package a name that is not allowed.</source>
        <translation>сервер указал недопустимое имя пакета.</translation>
    </message>
    <message>
        <source>the package could not be saved.</source>
        <translation>не удалось сохранить пакет.</translation>
    </message>
    <message>
        <source>the server answered with status %1.</source>
        <translation>сервер ответил кодом %1.</translation>
    </message>
    <message>
        <source>the connection to the server failed.</source>
        <translation>не удалось соединиться с сервером.</translation>
    </message>
    <message>
        <source>the server stopped sending data.</source>
        <translation>сервер перестал передавать данные.</translation>
    </message>
    <message>
        <source>the download took too long.</source>
        <translation>загрузка заняла слишком много времени.</translation>
    </message>
    <message>
        <source>the package is too large.</source>
        <translation>пакет слишком велик.</translation>
    </message>
    <message>
        <source>the package is damaged (its SHA-256 digest does not match).</source>
        <translation>пакет повреждён (контрольная сумма SHA-256 не совпадает).</translation>
    </message>
    <message>
        <source>the downloaded package could not be opened.</source>
        <translation>не удалось открыть загруженный пакет.</translation>
    </message>
    <message>
        <source>the download was cancelled.</source>
        <translation>загрузка отменена.</translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <source>UpgradeTool</source>
        <translation>UpgradeTool</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Найдена новая версия</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Больше не напоминать</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>WidgetDeviceListBorder</source>
        <translation>WidgetDeviceListBorder</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;Нет устройств. &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Добавьте устройство!&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Kestrel is already running.</source>
        <translation>Kestrel уже запущен.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Разрешение экрана меньше 1024*768. Всё равно запустить программу?</translation>
    </message>
    <message>
        <source>These catalogue files could not be read; the lists they fill are empty or incomplete:</source>
        <translation>Не удалось прочитать эти файлы каталога; списки, которые они заполняют, пусты или неполны:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>aptui::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
</context>
<context>
    <name>aptui::Switch</name>
    <message>
        <source>ON</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Выкл</translation>
    </message>
</context>
<context>
    <name>aptui::WindowTitle</name>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
</context>
</TS>
