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
    <name>CsvReader</name>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>строка %1: поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>line %1: text follows a closing quote</source>
        <translation>строка %1: после закрывающей кавычки идёт текст</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>не является текстом UTF-8</translation>
    </message>
    <message>
        <source>more than %1 rows below the header</source>
        <translation>больше %1 строк под заголовком</translation>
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
    <message numerus="yes">
        <source>Day(s)</source>
        <translation>
            <numerusform> день</numerusform>
            <numerusform> дня</numerusform>
            <numerusform> дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Week(s)</source>
        <translation>
            <numerusform> неделя</numerusform>
            <numerusform> недели</numerusform>
            <numerusform> недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Day(s)</source>
        <translation>
            <numerusform> день</numerusform>
            <numerusform> дня</numerusform>
            <numerusform> дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Week(s)</source>
        <translation>
            <numerusform> неделя</numerusform>
            <numerusform> недели</numerusform>
            <numerusform> недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Month(s)</source>
        <translation>
            <numerusform> месяц</numerusform>
            <numerusform> месяца</numerusform>
            <numerusform> месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months(s)</source>
        <translation>
            <numerusform> месяц</numerusform>
            <numerusform> месяца</numerusform>
            <numerusform> месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source> TB</source>
        <translation> ТБ</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ГБ</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a figure and its unit</comment>
        <translation>%1 %2</translation>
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
    <message>
        <source>Bays per Recorder</source>
        <translation>Отсеков на регистратор</translation>
    </message>
    <message>
        <source>Reserve per Recorder</source>
        <translation>Резерв на регистратор</translation>
    </message>
    <message>
        <source>No Recorder Takes the Plan</source>
        <translation>Ни один регистратор не вмещает план</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Incoming Bandwidth</source>
        <translation>Входящая полоса</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Data Disks</source>
        <translation>Диски данных</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Channel Groups</source>
        <translation>Группы каналов</translation>
    </message>
    <message>
        <source>Recording Days</source>
        <translation>Дней записи</translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation>Часов в сутки</translation>
    </message>
    <message>
        <source>Farthest Distance per Level</source>
        <translation>Наибольшее расстояние для уровня</translation>
    </message>
    <message>
        <source>Image detail</source>
        <translation>Детализация изображения</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Оптика</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Плотность пикселей</translation>
    </message>
    <message>
        <source>Scene Width</source>
        <translation>Ширина сцены</translation>
    </message>
    <message>
        <source>Level Reached</source>
        <translation>Достигнутый уровень</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Требуемый уровень</translation>
    </message>
    <message>
        <source>Required Detail</source>
        <translation>Требуемая детализация</translation>
    </message>
    <message>
        <source>Lens for Required Level</source>
        <translation>Объектив для требуемого уровня</translation>
    </message>
    <message>
        <source>The report cannot be saved over its own plan %1. Choose another file.</source>
        <translation>Отчёт нельзя сохранить поверх его собственного плана %1. Выберите другой файл.</translation>
    </message>
    <message>
        <source>Cannot save the report to %1: %2</source>
        <translation>Не удалось сохранить отчёт в %1: %2</translation>
    </message>
    <message>
        <source>Video standard: %1</source>
        <translation>Стандарт видео: %1</translation>
    </message>
    <message>
        <source>Untitled plan</source>
        <translation>План без имени</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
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
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>The plan holds %L1 groups, as many as a plan can. Delete groups it no longer needs, or plan the rest of the site in another plan.</source>
        <translation>В плане уже %L1 групп — это предел. Удалите ненужные группы или спланируйте остальную часть объекта в другом плане.</translation>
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
    <name>FileError</name>
    <message>
        <source>The file could not be written</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
</context>
<context>
    <name>GroupCsv</name>
    <message>
        <source>line %1: the column &quot;%2&quot; is there twice</source>
        <translation>строка %1: столбец «%2» указан дважды</translation>
    </message>
    <message>
        <source>line %1: the column &quot;%2&quot; is missing</source>
        <translation>строка %1: нет столбца «%2»</translation>
    </message>
    <message>
        <source>holds no header row</source>
        <translation>не содержит строки заголовка</translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>bitrateKbps: is missing, and the catalogue recommends none for this group</source>
        <translation>bitrateKbps: не указан, а каталог не рекомендует битрейт для этой группы</translation>
    </message>
</context>
<context>
    <name>GroupImportDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
    <name>ImageDetail</name>
    <message>
        <source>Monitor</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Обнаружение</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>Узнавание</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Осмотр</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 mm on %2 mm (%3°)</source>
        <translation>%1 мм на %2 мм (%3°)</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 м</translation>
    </message>
    <message>
        <source>%1 px/m</source>
        <translation>%1 пикс/м</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>Достигнут</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>Не достигнут</translation>
    </message>
    <message>
        <source>no width is known for resolution %1</source>
        <translation>ширина разрешения %1 неизвестна</translation>
    </message>
</context>
<context>
    <name>ImageDetailDelegate</name>
    <message>
        <source>Field of view</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>Lens and sensor</source>
        <translation>Объектив и матрица</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source> m</source>
        <translation> м</translation>
    </message>
</context>
<context>
    <name>ImageDetailPanel</name>
    <message>
        <source>Image detail</source>
        <translation>Детализация изображения</translation>
    </message>
    <message>
        <source>Double-click a group&apos;s optics, distance or required level to change it.</source>
        <translation>Дважды щёлкните оптику, расстояние или требуемый уровень группы, чтобы изменить их.</translation>
    </message>
    <message>
        <source>Channel Group</source>
        <translation>Группа каналов</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Оптика</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Sensor Width</source>
        <translation>Ширина матрицы</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Требуемый уровень</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Плотность пикселей</translation>
    </message>
    <message>
        <source>Scene Width</source>
        <translation>Ширина сцены</translation>
    </message>
    <message>
        <source>Level Reached</source>
        <translation>Достигнутый уровень</translation>
    </message>
    <message>
        <source>Required Detail</source>
        <translation>Требуемая детализация</translation>
    </message>
    <message>
        <source>Lens for Required Level</source>
        <translation>Объектив для требуемого уровня</translation>
    </message>
    <message>
        <source>Groups short of their required detail: %1</source>
        <translation>Групп ниже требуемой детализации: %1</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Select a group for the farthest distance per level.</source>
        <translation>Выберите группу, чтобы увидеть наибольшее расстояние для каждого уровня.</translation>
    </message>
    <message>
        <source>%1 has no optics.</source>
        <translation>У группы %1 не задана оптика.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Farthest distance per level for %1:</source>
        <translation>Наибольшее расстояние для каждого уровня, %1:</translation>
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
    <message>
        <source>Image detail</source>
        <translation>Детализация изображения</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>Новый план</translation>
    </message>
    <message>
        <source>Export to spreadsheet...</source>
        <translation>Экспорт в электронную таблицу...</translation>
    </message>
    <message>
        <source>Import groups from CSV...</source>
        <translation>Импорт групп из CSV...</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Книги (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to Spreadsheet</source>
        <translation>Экспорт в электронную таблицу</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Значения, разделённые запятыми (*.csv)</translation>
    </message>
    <message>
        <source>Import Groups from CSV</source>
        <translation>Импорт групп из CSV</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be saved over its own plan %1. Choose another file.</source>
        <translation>Таблицу нельзя сохранить поверх её собственного плана %1. Выберите другой файл.</translation>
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
    <name>NM_Kestrel::GroupImportDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Import Groups</source>
        <translation>Импорт групп</translation>
    </message>
    <message>
        <source>%1: %2 of %3 rows can be imported. Rows with a problem are left out.</source>
        <translation>%1: можно импортировать строк: %2 из %3. Строки с проблемами будут пропущены.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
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
    <name>PlanCatalogueCheck</name>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1: «%2» не из списка %3</translation>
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
        <source>Cannot save the plan to %1: %2</source>
        <translation>Не удалось сохранить план в %1: %2</translation>
    </message>
    <message>
        <source>%1: give hfovDegrees or focalLengthMm with sensorWidthMm, not both</source>
        <translation>%1: укажите hfovDegrees или focalLengthMm с sensorWidthMm, но не то и другое</translation>
    </message>
    <message>
        <source>%1: give hfovDegrees, or focalLengthMm with sensorWidthMm</source>
        <translation>%1: укажите hfovDegrees или focalLengthMm с sensorWidthMm</translation>
    </message>
    <message>
        <source>%1: needs optics</source>
        <translation>%1: требуется оптика</translation>
    </message>
    <message>
        <source>%1: no levels of detail are known</source>
        <translation>%1: уровни детализации неизвестны</translation>
    </message>
</context>
<context>
    <name>PlanLimits</name>
    <message>
        <source>contains the control character U+%1</source>
        <translation>содержит управляющий символ U+%1</translation>
    </message>
    <message>
        <source>%1 groups are more than the %2 a plan can hold</source>
        <translation>число групп (%1) больше, чем может содержать план (%2)</translation>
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
    <message>
        <source>Change Group Recording</source>
        <translation>Изменение записи группы</translation>
    </message>
    <message>
        <source>Change Image Detail</source>
        <translation>Изменить детализацию изображения</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Новый план</translation>
    </message>
    <message>
        <source>Import Groups</source>
        <translation>Импорт групп</translation>
    </message>
</context>
<context>
    <name>PlanSummary</name>
    <message>
        <source>Plan: %1</source>
        <translation>План: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels: %1, IPC: %2, DVR: %3</source>
        <translation>Каналы: %1, IPC: %2, DVR: %3</translation>
    </message>
    <message>
        <source>Live-view bandwidth: %1 %2</source>
        <translation>Трафик просмотра: %1 %2</translation>
    </message>
    <message>
        <source>Recording bitrate: %1 kbps</source>
        <translation>Битрейт записи: %1 кбит/с</translation>
    </message>
    <message>
        <source>Time for %1 at %2 h a day: %3, %4, %5</source>
        <translation>Срок хранения для %1 при записи %2 ч в сутки: %3, %4, %5</translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day: %3 %4</source>
        <translation>Диск для хранения %1 при записи %2 ч в сутки: %3 %4</translation>
    </message>
    <message>
        <source>Storage design: %1, %2, %3; %4 TB required, %5 TB usable</source>
        <translation>Хранилище: %1, %2, %3; требуется %4 ТБ, доступно %5 ТБ</translation>
    </message>
    <message numerus="yes">
        <source>%1 recorder(s)</source>
        <translation>
            <numerusform>%1 регистратор</numerusform>
            <numerusform>%1 регистратора</numerusform>
            <numerusform>%1 регистраторов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 disk(s) each</source>
        <translation>
            <numerusform>%1 диск на каждом</numerusform>
            <numerusform>%1 диска на каждом</numerusform>
            <numerusform>%1 дисков на каждом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 disk(s) in all</source>
        <translation>
            <numerusform>всего %1 диск</numerusform>
            <numerusform>всего %1 диска</numerusform>
            <numerusform>всего %1 дисков</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder %1: channels %2, input %3 Mbps, storage %4 TB, data disks %5, disks %6, usable %7 TB; groups: %8</source>
        <translation>Регистратор %1: каналов %2, вход %3 Мбит/с, хранилище %4 ТБ, дисков данных %5, дисков %6, доступно %7 ТБ; группы: %8</translation>
    </message>
    <message>
        <source>%1: no image detail: %2</source>
        <translation>%1: нет детализации изображения: %2</translation>
    </message>
    <message>
        <source>%1: image detail at %2 m: %3 px/m over %4 m, %5</source>
        <translation>%1: детализация на %2 м: %3 пикс/м на %4 м, %5</translation>
    </message>
    <message>
        <source>below every level</source>
        <translation>ниже всех уровней</translation>
    </message>
    <message>
        <source>; required %1: %2</source>
        <translation>; требуется %1: %2</translation>
    </message>
    <message>
        <source>met</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>not met</source>
        <translation>не выполнено</translation>
    </message>
    <message>
        <source> (a %1 mm lens reaches it)</source>
        <translation> (достигается объективом %1 мм)</translation>
    </message>
    <message>
        <source>%1: farthest distance per level: %2</source>
        <translation>%1: наибольшее расстояние для уровней: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 kbps; recorded %4 kbps, %5 % of the recording, %6 GB; kept %7 d at %8 h a day, %9 % motion</source>
        <translation>%1: %2, %3 кбит/с; запись %4 кбит/с, %5 % записи, %6 ГБ; хранение %7 сут. по %8 ч в сутки, движение %9 %</translation>
    </message>
    <message>
        <source>Recorder bays: %1, reserve kept free: %2 %</source>
        <translation>Отсеков в регистраторе: %1, резерв: %2 %</translation>
    </message>
    <message>
        <source>Storage design error: %1</source>
        <translation>Ошибка проекта хранилища: %1</translation>
    </message>
    <message>
        <source>Groups short of their required detail: %1</source>
        <translation>Групп ниже требуемой детализации: %1</translation>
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
    <name>ReportWriter</name>
    <message>
        <source>The report could not be printed</source>
        <translation>Не удалось напечатать отчёт</translation>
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
    <name>SpreadsheetExport</name>
    <message>
        <source>is neither a .csv nor an .xlsx file</source>
        <translation>не является файлом .csv или .xlsx</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>не удалось записать</translation>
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
    <message>
        <source>Group &quot;%1&quot;: one channel needs %2 Mbps of recorder input / %3 TB, more than one recorder takes.</source>
        <translation>Группа «%1»: одному каналу нужно %2 Мбит/с входа регистратора / %3 ТБ, больше, чем вмещает один регистратор.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s)</source>
        <translation>
            <numerusform>%1: %n канал</numerusform>
            <numerusform>%1: %n канала</numerusform>
            <numerusform>%1: %n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>a disk</source>
        <translation>один диск</translation>
    </message>
    <message numerus="yes">
        <source>%n bays cannot hold %1 with %2</source>
        <translation>
            <numerusform>%n отсек не вмещает %1 и %2</numerusform>
            <numerusform>%n отсека не вмещают %1 и %2</numerusform>
            <numerusform>%n отсеков не вмещают %1 и %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hot spares</source>
        <translation>
            <numerusform>%n резервный диск</numerusform>
            <numerusform>%n резервных диска</numerusform>
            <numerusform>%n резервных дисков</numerusform>
        </translation>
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
    <message>
        <source>Bays per recorder:</source>
        <translation>Отсеков на регистратор:</translation>
    </message>
    <message>
        <source>The drive bays of one recorder, hot spares included.</source>
        <translation>Отсеки для дисков одного регистратора, включая резервные.</translation>
    </message>
    <message>
        <source>Reserve kept free:</source>
        <translation>Свободный резерв:</translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s usable capacity kept free for the file system, its index and headroom.</source>
        <translation>Доля полезной ёмкости каждого регистратора, оставляемая свободной для файловой системы, индекса и запаса.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Часов в сутки</translation>
    </message>
    <message>
        <source>Motion (%)</source>
        <translation>Движение (%)</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Input (Mbps)</source>
        <translation>Вход (Мбит/с)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>Хранилище (ТБ)</translation>
    </message>
    <message>
        <source>Data disks</source>
        <translation>Диски данных</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Usable (TB)</source>
        <translation>Полезно (ТБ)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>As the plan</source>
        <translation>Как в плане</translation>
    </message>
    <message>
        <source>The plan&apos;s value; type another for this group alone.</source>
        <translation>Значение плана; введите другое только для этой группы.</translation>
    </message>
</context>
<context>
    <name>SummaryFigures</name>
    <message>
        <source>%1 h a day</source>
        <translation>%1 ч в сутки</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Channels viewed live</source>
        <translation>Каналы живого просмотра</translation>
    </message>
    <message>
        <source>IPC channels viewed live</source>
        <translation>Каналы IPC живого просмотра</translation>
    </message>
    <message>
        <source>DVR channels viewed live</source>
        <translation>Каналы DVR живого просмотра</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>Полоса живого просмотра</translation>
    </message>
    <message>
        <source>Recording bitrate</source>
        <translation>Битрейт записи</translation>
    </message>
    <message>
        <source>Disk for the recording time</source>
        <translation>Диск для расчёта времени записи</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>недель</translation>
    </message>
    <message>
        <source>months</source>
        <translation>месяцев</translation>
    </message>
    <message>
        <source>Save period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Disk for the save period</source>
        <translation>Диск на срок хранения</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Регистраторов</translation>
    </message>
    <message>
        <source>Disks per recorder</source>
        <translation>Дисков на регистратор</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Storage required</source>
        <translation>Требуемый объём</translation>
    </message>
    <message>
        <source>Storage usable</source>
        <translation>Полезный объём</translation>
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
    <message numerus="yes">
        <source>Imported %n scene(s); %1. Restart Software to Work.</source>
        <translation>
            <numerusform>Импортирована %n сцена; %1. Перезапустите программу.</numerusform>
            <numerusform>Импортированы %n сцены; %1. Перезапустите программу.</numerusform>
            <numerusform>Импортировано %n сцен; %1. Перезапустите программу.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be copied: %1</source>
        <translation>
            <numerusform>Не удалось скопировать %n изображение: %1</numerusform>
            <numerusform>Не удалось скопировать %n изображения: %1</numerusform>
            <numerusform>Не удалось скопировать %n изображений: %1</numerusform>
        </translation>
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
    <name>WorkbookWriter</name>
    <message>
        <source>Figure</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>the workbook cannot be made in the temporary folder</source>
        <translation>не удаётся создать книгу во временной папке</translation>
    </message>
    <message>
        <source>the workbook cannot be written: %1</source>
        <translation>не удаётся записать книгу: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be read back: %1</source>
        <translation>не удаётся прочитать книгу: %1</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Input (Mbps)</source>
        <translation>Вход (Мбит/с)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>Хранилище (ТБ)</translation>
    </message>
    <message>
        <source>Data disks</source>
        <translation>Диски данных</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Usable (TB)</source>
        <translation>Полезно (ТБ)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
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
